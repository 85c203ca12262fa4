/*
 * Records a description of an object as lists of functions and replays them on a real object
 * later. The chained calls only append to `_grounds` or `_steps`, or set `_place`, and `Onto` runs
 * these in a fixed order, going down through the children by way of `Into`. The free functions at
 * the end are ready-made starting points built from the same calls. As building leaves the
 * description unchanged, one piece can be built many times.
 */
#include "widgets/piece.h"

#include "widgets/simple_button_controller.h"

namespace {

constexpr float ShadowReach = 24;

/// One axis of a docked rectangle.
struct Span {
    float anchorMin;
    float anchorMax;
    float pivot;
    // Distance from the anchor to the pivot, growing towards the high end.
    float position;
    // Size beyond the stretch between the anchors: the whole size if they coincide, and minus the
    // margins if they span the parent.
    float sizeDelta;
};

/// `side` and the margins count from the low end of the axis.
Span DockSpan(Align side, float low, float high, float size) {
    switch (side) {
    case Align::Start: return {0, 0, 0, low, size};
    case Align::End: return {1, 1, 1, -high, size};
    case Align::Centre: return {0.5f, 0.5f, 0.5f, (low - high) / 2, size};
    case Align::Stretch: break;
    }
    // With margins of 10 and 30 in a parent of 100, the position is -10 and the size delta -40: a
    // span of 60 centred on 40, which runs from 10 to 70.
    return {0, 1, 0.5f, (low - high) / 2, -low - high};
}

// Callers count a vertical `Start` from the top, but the y axis grows upwards, so the two ends
// swap. `Centre` and `Stretch` read the same both ways.
Align FromBottom(Align vertical) {
    return vertical == Align::Start ? Align::End : vertical == Align::End ? Align::Start : vertical;
}

void DockIn(SceneObject& object, Align horizontal, Align vertical, Insets margins) {
    Rect& rect = object.rect;
    // Read before it is overwritten below; it holds what `Width` and `Height` have set.
    const Vector2 size = rect.sizeDelta();
    const Span x = DockSpan(horizontal, margins.left, margins.right, size.x);
    const Span y = DockSpan(FromBottom(vertical), margins.bottom, margins.top, size.y);
    rect.anchorMin = {x.anchorMin, y.anchorMin};
    rect.anchorMax = {x.anchorMax, y.anchorMax};
    rect.pivot = {x.pivot, y.pivot};
    rect.anchoredPosition = {x.position, y.position};
    rect.sizeDelta = {x.sizeDelta, y.sizeDelta};
    // Otherwise a parent row or column would lay the object out again and undo the docking.
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;

    // A size of 0 counts as not given, and the object is then fitted to its content. A stretched
    // axis takes its size from the parent instead.
    const bool fitsWidth = horizontal != Align::Stretch && size.x == 0;
    const bool fitsHeight = vertical != Align::Stretch && size.y == 0;
    if (fitsWidth || fitsHeight) {
        auto& fitter = object.GetOrAdd<ContentSizeFitter>();
        fitter.fitsWidth = fitsWidth;
        fitter.fitsHeight = fitsHeight;
    }
}

Piece SpritePiece(const QString& name, const Sprite& sprite, Color color, float side) {
    return Piece(name).Square(side).With<Image>([=](Image& image) {
        image.sprite = sprite;
        image.color = color;
    });
}

} // namespace

Piece::Piece(QString name, std::vector<Piece> children) : _name(std::move(name)), _children(std::move(children)) {}

SceneObject& Piece::Into(SceneObject& parent) const {
    return parent.AddChild(_name, [this](SceneObject& object) { Onto(object); });
}

// The order matters. Grounds come first, so that they are painted behind everything else. Steps
// follow the children, so that `Keep` can find components below the object. The docking comes
// last, because it reads the size that the steps set.
void Piece::Onto(SceneObject& object) const {
    for (const Template& ground : _grounds)
        ground(object);
    for (const Piece& child : _children)
        child.Into(object);
    for (const Template& step : _steps)
        step(object);
    if (_place)
        _place(object);
}

Piece& Piece::Named(QString name) {
    _name = std::move(name);
    return *this;
}

// Adds copies after the children already there, so later changes to the originals have no effect
// here.
Piece& Piece::Holding(const std::vector<Piece>& children) {
    _children.insert(_children.end(), children.begin(), children.end());
    return *this;
}

// Reads the height when the step runs, so `Width` and `Height` can be called in either order.
Piece& Piece::Width(float width) {
    return Do([=](SceneObject& object) { object.rect.sizeDelta = {width, object.rect.sizeDelta().y}; });
}

Piece& Piece::Height(float height) {
    return Do([=](SceneObject& object) { object.rect.sizeDelta = {object.rect.sizeDelta().x, height}; });
}

Piece& Piece::MinWidth(float width) {
    return With<LayoutElement>([=](LayoutElement& element) { element.minWidth = width; });
}

Piece& Piece::MaxWidth(float width) {
    return With<LayoutElement>([=](LayoutElement& element) { element.maxWidth = width; });
}

Piece& Piece::MinHeight(float height) {
    return With<LayoutElement>([=](LayoutElement& element) { element.minHeight = height; });
}

Piece& Piece::Flexible(float share) {
    return With<LayoutElement>([=](LayoutElement& element) { element.flexible = share; });
}

Piece& Piece::Aspect(float widthOverHeight) {
    return With<AspectRatioFitter>([=](AspectRatioFitter& fitter) { fitter.aspectRatio = widthOverHeight; });
}

// Needs a layout group on the object. `Column` and `Row` add theirs as their first step, so it is
// there when this one runs.
Piece& Piece::Padding(Insets padding) {
    return Do([=](SceneObject& object) { object.Get<LayoutGroup>()->padding = padding; });
}

Piece& Piece::Spacing(float spacing) {
    return Do([=](SceneObject& object) { object.Get<LayoutGroup>()->spacing = spacing; });
}

Piece& Piece::Across(Align align) {
    return Do([=](SceneObject& object) { object.Get<LinearLayoutGroup>()->align = align; });
}

Piece& Piece::Along(Align align) {
    return Do([=](SceneObject& object) { object.Get<LinearLayoutGroup>()->justify = align; });
}

// There is a single place, so a later call replaces an earlier one.
Piece& Piece::Dock(Align horizontal, Align vertical, Insets margins) {
    _place = [=](SceneObject& object) { DockIn(object, horizontal, vertical, margins); };
    return *this;
}

Piece& Piece::Fill(Color color, Corners radius) {
    // Reuses an image that is already there, so of two fills the later one wins.
    _grounds.emplace_back([=](SceneObject& object) {
        Image& image = object.GetOrAdd<Image>();
        image.color = color;
        image.radius = radius;
    });
    return *this;
}

Piece& Piece::Outline(Color color, Corners radius, float width) {
    _grounds.emplace_back([=](SceneObject& object) {
        // Adds an image of its own, so that a fill given before keeps its colour and the border is
        // drawn as well.
        Image& image = object.Add<Image>();
        image.color = color;
        image.radius = radius;
        image.outline = width;
    });
    return *this;
}

Piece& Piece::Shadow() {
    // Steps run after the grounds, so this finds the image that `Fill` has made.
    return With<Image>([](Image& image) { image.shadow = ShadowReach; });
}

Piece& Piece::Clipped(Corners radius, Insets softness) {
    return With<Mask>([=](Mask& mask) {
        mask.radius = radius;
        mask.softness = softness;
    });
}

Piece& Piece::Alpha(float alpha) {
    return With<CanvasGroup>([=](CanvasGroup& group) { group.alpha = alpha; });
}

Piece& Piece::Hidden() {
    return Do([](SceneObject& object) { object.SetActive(false); });
}

Piece& Piece::Solid() {
    return Do([](SceneObject& object) {
        // The hit target is a property of a graphic, so an object without one gets an invisible
        // image.
        if (!object.Get<Graphic>())
            object.Add<Image>().color = Transparent;
        object.Get<Graphic>()->isHitTarget = true;
    });
}

Piece& Piece::Aligned(Align align) {
    return With<Text>([=](Text& text) { text.align = align; });
}

Piece& Piece::Lines(int count, float minSize) {
    return With<Text>([=](Text& text) {
        text.maxLines = count;
        text.minFontSize = minSize;
    });
}

Piece& Piece::Rich() {
    return With<Text>([](Text& text) { text.isRich = true; });
}

Piece& Piece::OnPress(std::function<void()> handler) {
    // Shares one button with `Shading` and with other calls, and each call adds a further handler.
    return With<SimpleButtonController>([=](SimpleButtonController& button) { button.OnPress.Add(handler); });
}

Piece& Piece::Shading() {
    return With<SimpleButtonController>([](SimpleButtonController& button) { button.isResizable = false; });
}

Piece& Piece::Do(Template step) {
    _steps.push_back(std::move(step));
    return *this;
}

Piece Stack(std::vector<Piece> children) {
    return Piece("Stack", std::move(children));
}

Piece Column(std::vector<Piece> children) {
    return Piece("Column", std::move(children)).With<VerticalLayoutGroup>();
}

Piece Row(std::vector<Piece> children) {
    // `Across` looks up the layout group, so it has to follow the step that adds it.
    return Piece("Row", std::move(children)).With<HorizontalLayoutGroup>().Across(Align::Centre);
}

Piece Spacer() {
    return Piece("Spacer").Flexible();
}

Piece Space(float length) {
    // Square, so that the same length separates neighbours in a row and in a column.
    return Piece("Space").Square(length);
}

Piece Label(const QString& text, const Typeface& typeface) {
    // Copies the text and the typeface, since the step may run long after the arguments are gone.
    return Piece("Label").With<Text>([=](Text& label) {
        label.text = text;
        label.font = typeface.font;
        label.fontSize = typeface.size;
        label.color = typeface.color;
    });
}

Piece Icon(const QString& name, Color color, float side) {
    return SpritePiece("Icon", Sprite::Icon(name), color, side);
}

Piece Emoji(const QString& emoji, float side) {
    // White leaves the sprite's own colours as they are.
    return SpritePiece("Emoji", Sprite::Emoji(emoji), White, side);
}

Piece Picture(const Sprite& sprite, Corners radius) {
    return Piece("Picture").With<Image>([=](Image& image) {
        image.sprite = sprite;
        image.fit = Fit::Cover;
        image.radius = radius;
    });
}

Piece Rule() {
    return Piece("Rule").Height(dimen::Rule).Fill(color::Line);
}
