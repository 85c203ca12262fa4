#include "widgets/scrolling.h"

#include "widgets/safe_area_controller.h"
#include "widgets/scroll_rect_gradient_controller.h"

namespace {

constexpr Vector2 HandleSize{80, 8};
constexpr float ShadowHeight = 20;
constexpr float PaperFade = 64;
const QString ViewportName = "Viewport";

/// Fades the content of its scroll view out at each vertical edge past which more of it lies.
class EdgeFade final : public Component {
public:
    bool atTop = true;

private:
    void OnLateUpdate() override {
        const ScrollView& view = *object().Get<ScrollView>();
        const SceneObject& viewport = *view.content->parent();
        const float scrolled = view.content->rect.anchoredPosition().y;
        const float below = view.content->rect.size().y - viewport.rect.size().y - scrolled;
        Mask& mask = *viewport.Get<Mask>();
        const Insets softness{0, atTop ? std::clamp(scrolled, 0.0f, PaperFade) : 0, 0,
                              std::clamp(below, 0.0f, PaperFade)};
        if (mask.softness() != softness)
            mask.softness = softness;
    }
};

Piece Viewport(Piece content, Axis axis, Corners corners = {}) {
    if (axis == Axis::Vertical)
        content.Dock(Align::Stretch, Align::Start);
    else
        content.Dock(Align::Start, Align::Stretch);
    return Stack({content}).Named(ViewportName).Clipped(corners);
}

ScrollView& AddScrollView(SceneObject& object, Axis axis) {
    auto& view = object.Add<ScrollView>();
    view.axis = axis;
    for (const Ref<SceneObject>& child : object.children())
        if (child->name == ViewportName)
            view.content = child->child(0);
    return view;
}

Piece Scrolling(Piece viewport, Axis axis) {
    return Stack({std::move(viewport)}).Named("ScrollArea").Do([axis](SceneObject& object) {
        AddScrollView(object, axis);
    });
}

Piece EdgeShadow(ScrollView& view) {
    return Piece("EdgeShadow")
        .Height(ShadowHeight)
        .Dock(Align::Stretch, Align::Start)
        .With<Image>([](Image& image) {
            image.sprite = Scene::Current().resources.LoadSprite("Images/Sprites/EdgeShadow");
            image.fit = Fit::Stretch;
            image.color = color::Ink;
        })
        .With<ScrollRectGradientController>([&](ScrollRectGradientController& shadow) { shadow.scrollRect = view; });
}

Piece Sheet(ScrollRectInterceptor::Sizing sizing, float top, Piece content, const SheetLook& look) {
    Piece grip = Piece("Grip").Height(dimen::SheetGrip);
    if (look.hasHandle)
        grip.Holding({Piece("Handle").Size(HandleSize.x, HandleSize.y).Fill(color::Line, corner::Round).Centred()});
    Piece sheet = Column({grip});
    if (look.header)
        sheet.Holding({*look.header});
    sheet.Holding({Viewport(std::move(content), Axis::Vertical).Flexible()});
    if (look.footer)
        sheet.Holding({*look.footer});
    // Under a bar, the content fades out rather than being cut straight. At the top, the edge shadow tells it.
    if (look.footer)
        sheet.With<EdgeFade>([](EdgeFade& fade) { fade.atTop = false; });

    return sheet.Named("Sheet").Fill(look.color, {corner::Sheet, 0}).Do([=](SceneObject& object) {
        object.rect.anchorMax = {1, top};
        object.rect.pivot = {0.5f, 0};
        ScrollView& view = AddScrollView(object, Axis::Vertical);
        view.takesDragsItself = false;
        EdgeShadow(view).Into(*view.content->parent());
        object.Add<ScrollRectInterceptor>().sizing = sizing;
    });
}

} // namespace

Piece ScrollArea(Piece content, Axis axis) {
    return Scrolling(Viewport(std::move(content), axis), axis);
}

Piece PaperScrollArea(Piece content, Corners corners) {
    return Scrolling(Viewport(std::move(content), Axis::Vertical, corners), Axis::Vertical).With<EdgeFade>();
}

Piece RestingSheet(float top, Piece content, const SheetLook& look) {
    return Sheet(ScrollRectInterceptor::Sizing::LaidOut, 1, std::move(content), look).Do([top](SceneObject& object) {
        object.rect.SetOffsets({}, {0, SafeArea() - top});
    });
}

Piece FixedSheet(float height, Piece content, const SheetLook& look) {
    return Sheet(ScrollRectInterceptor::Sizing::Fixed, height, std::move(content), look)
        .With<ScrollRectInterceptor>([height](ScrollRectInterceptor& sheet) { sheet.maxHeight = height; });
}

Piece FullSheet(Piece content, const SheetLook& look) {
    return Sheet(ScrollRectInterceptor::Sizing::FullScreen, ScrollRectInterceptor::DefaultMinHeight, std::move(content),
                 look);
}
