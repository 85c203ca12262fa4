#include "widgets/scrolling.h"

#include "widgets/safe_area_controller.h"
#include "widgets/scroll_rect_gradient_controller.h"

namespace {

constexpr Vector2 HandleSize{80, 8};
constexpr float ShadowHeight = 20;
constexpr float PaperFade = 64;
/// Two lines: the one that the top edge cuts shows too little to be made out, and the next one whole but faint.
constexpr float TopFade = 96;
const QString ViewportName = "Viewport";

/// Fades the content of its scroll view out at each vertical edge past which more of it lies, slowly at first, so that
/// no line that an edge cuts can be made out.
class EdgeFade final : public Component {
public:
    bool atTop = true;
    bool atBottom = true;

private:
    void OnStart() override { object().Get<ScrollView>()->content->parent()->Get<Mask>()->isEased = true; }

    void OnLateUpdate() override {
        const ScrollView& view = *object().Get<ScrollView>();
        const SceneObject& viewport = *view.content->parent();
        const float scrolled = view.content->rect.anchoredPosition().y;
        const float below = view.content->rect.size().y - viewport.rect.size().y - scrolled;
        // The top fade is whole by the time that the content's padding has gone under the edge, before any line does.
        const Ref<VerticalLayoutGroup> column = view.content->Get<VerticalLayoutGroup>();
        const float padding = std::max(column ? column->padding().top : 0, 1.0f);
        Mask& mask = *viewport.Get<Mask>();
        const Insets softness{0, atTop ? TopFade * std::clamp(scrolled / padding, 0.0f, 1.0f) : 0, 0,
                              atBottom ? std::clamp(below, 0.0f, PaperFade) : 0};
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
    // Under a bar, the content fades out rather than being cut straight. At the top, the edge shadow tells it, unless
    // the content is text, which fades there too.
    if (look.footer || look.fadesAtTop)
        sheet.With<EdgeFade>([atTop = look.fadesAtTop, atBottom = look.footer.has_value()](EdgeFade& fade) {
            fade.atTop = atTop;
            fade.atBottom = atBottom;
        });

    return sheet.Named("Sheet")
        .Fill(look.color, {corner::Sheet, 0})
        .Do([=, shadow = !look.fadesAtTop](SceneObject& object) {
            object.rect.anchorMax = {1, top};
            object.rect.pivot = {0.5f, 0};
            ScrollView& view = AddScrollView(object, Axis::Vertical);
            view.takesDragsItself = false;
            if (shadow)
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
