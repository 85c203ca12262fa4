#include "widgets/scrolling.h"

#include "widgets/safe_area_controller.h"
#include "widgets/scroll_rect_gradient_controller.h"

namespace {

constexpr Vector2 HandleSize{80, 8};
constexpr float ShadowHeight = 20;
const QString ViewportName = "Viewport";

Piece Viewport(Piece content, Axis axis) {
    if (axis == Axis::Vertical)
        content.Dock(Align::Stretch, Align::Start);
    else
        content.Dock(Align::Start, Align::Stretch);
    return Stack({content}).Named(ViewportName).Clipped();
}

ScrollView& AddScrollView(SceneObject& object, Axis axis) {
    auto& view = object.Add<ScrollView>();
    view.axis = axis;
    for (const Ref<SceneObject>& child : object.children())
        if (child->name == ViewportName)
            view.content = child->child(0);
    return view;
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
    return Stack({Viewport(std::move(content), axis)}).Named("ScrollArea").Do([axis](SceneObject& object) {
        AddScrollView(object, axis);
    });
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
