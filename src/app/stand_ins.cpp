/*
 * Registers a minimal template under the path of each listed screen. The small classes above the
 * registration give the base classes the overrides they ask for, mostly with empty bodies. Those
 * with a body keep the shared state behind Root() in order: closing the menu unselects the
 * restaurant, going back pops a picker, and unsetting the basket discards it. Pages, overlays and
 * pickers also get a sheet that shows the object's name.
 */
#include "app/stand_ins.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

class PageStandIn final : public TabPage {
public:
    explicit PageStandIn(int code) : TabPage(code) {}

private:
    // The lone co_return makes this a coroutine, so that the caller gets a Routine although there
    // is nothing to do.
    Routine _SetSelf() override { co_return; }
};

class OverlayStandIn final : public OverlayScreen {
public:
    OverlayStandIn() : OverlayScreen("Open") {}

private:
    void _OnClosed() override {
        // One class serves seven overlays, so the object's name tells which of them has closed.
        if (object().name == "Menu")
            Root().UnselectRestaurant();
    }
};

class PickerStandIn final : public InstantiateController {
    void SetSelf(const QString&) override {
        // The path is read when SetSelf runs, so there must already be one by then.
        BackButtonController::Queue(Root().paths.last(), this, [] { Root().Pop(false); });
    }
};

class BasketStandIn final : public Component, public BasketSheet {
    void ForceRun(bool) override {}
    void UnsetSelf() override {
        // The basket in memory and its stored copy go together, or the two would disagree.
        Root().basket.reset();
        Basket::DeleteStored(CurrentDevice().settings);
    }
};

class FullScreenStandIn final : public Component, public FullScreenHost {
    void ShowTextField(const QString&, const QString&, const Font&, Color, int) override {}
    void ShowComments(const QString&, Ref<Animation>) override {}
    void ShowQRCode() override {}
    void ShowRating(const QString&, Ref<SceneObject>, const QString&) override {}
    void ShowOrder(const QString&) override {}
};

class CoinStandIn final : public Component, public CoinPopUp {
    void Enable(const QString&) override {}
};

SceneObject& AddSheet(SceneObject& object) {
    // The negative bottom inset pushes the sheet past the lower edge by one corner radius, which
    // leaves just the upper corners visibly round.
    return Stack({Label(object.name, style::SheetTitle).Centred()})
        .Fill(color::Paper, corner::Sheet)
        .Solid()
        .Inset({.top = dimen::Header, .bottom = -corner::Sheet})
        .Into(object);
}

} // namespace

void AddStandIns(Resources& resources) {
    const QStringList pages{"Home", "Orders", "Rewards", "Account"};
    // A page's code is its place in the list, from 0 for "Home" to 3 for "Account", so reordering
    // the names renumbers the pages. The template copies the code, as it outlives the loop.
    for (int code = 0; code < pages.size(); ++code) {
        resources.AddTemplate("Prefabs/Scene/" + pages[code], [code](SceneObject& object) {
            object.Add<PageStandIn>(code);
            AddSheet(object);
        });
    }
    for (const QString name : {"Menu", "Food", "Credentials", "Info", "FirstAddress", "MoreAddress", "Addresses"}) {
        resources.AddTemplate("Prefabs/001Advanced/" + name, [](SceneObject& object) {
            object.Add<OverlayStandIn>();
            // The clip bears the name that OverlayStandIn hands to its base class; change both
            // together.
            AddClip(object, "Open", {RiseIn(AddSheet(object))});
        });
    }
    for (const QString name : {"Cities", "Districts", "Neighbourhoods"}) {
        resources.AddTemplate("Prefabs/998Stackviews/" + name, [](SceneObject& object) {
            object.Add<PickerStandIn>();
            object.Add<GameObjectController>();
            AddSheet(object);
        });
    }
    resources.AddTemplate("Prefabs/Scene/Basket", [](SceneObject& object) { object.Add<BasketStandIn>(); });
    resources.AddTemplate("Prefabs/Scene/FullScreen", [](SceneObject& object) { object.Add<FullScreenStandIn>(); });
    resources.AddTemplate("Prefabs/Scene/Coin", [](SceneObject& object) { object.Add<CoinStandIn>(); });
    resources.AddTemplate("Prefabs/Scene/Courier", [](SceneObject&) {});
    resources.AddTemplate("Prefabs/999Misc/Camera Stars",
                          [](SceneObject& object) { object.Add<InstantiateController>(); });
}
