/*
 * Measures and paints text from shapes that are made on demand and kept: one unwrapped, and one
 * for the last width that needed wrapping. Layout and painting share them through `_Shaped`, so a
 * text is not shaped again for each frame. A change of content drops both.
 */
#include "engine/ui/text.h"

#include "engine/paint/painter.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/rect.h"

namespace engine {

QString Text::plainText() const {
    return _Content().text;
}

std::optional<float> Text::PreferredWidth() const {
    return float(_Shaped(ShapedText::Unwrapped)->size().width());
}

std::optional<float> Text::PreferredHeight(float width) const {
    return float(_Shaped(width)->size().height());
}

void Text::Paint(Painter& painter) const {
    const QRectF box = rect().localBox();
    const qreal reach = fontSize();
    // Text that has not been shaped yet is spared the shaping while it is out of view. The margin
    // of one font size allows for glyphs that reach outside the box.
    if (text().isEmpty() || (!_unwrapped && !painter.IsVisible(box.adjusted(-reach, -reach, reach, reach))))
        return;
    const auto& shaped = _Shaped(float(box.width()));
    const QSizeF room = box.size() - shaped->size();
    const QPointF offset(AlignedOffset(align(), room.width()), AlignedOffset(verticalAlign(), room.height()));
    painter.Draw(shaped, box.topLeft() + offset, color());
}

void Text::Changed(Change change) {
    if (change == Change::Content)
        _unwrapped = _wrapped = nullptr;
    Graphic::Changed(change);
}

RichText Text::_Content() const {
    return isRich() ? RichText::Parse(text()) : RichText{text()};
}

const std::shared_ptr<const ShapedText>& Text::_Shaped(float width) const {
    if (!_unwrapped)
        _unwrapped = _Shape(ShapedText::Unwrapped);
    // A text that suits the width unwrapped needs no second shape. Only one wrapped width is kept,
    // so asking for two in turn shapes anew each time.
    if (_unwrapped->Suits(width))
        return _unwrapped;
    if (!_wrapped || !_wrapped->Suits(width))
        _wrapped = _Shape(width);
    return _wrapped;
}

std::shared_ptr<const ShapedText> Text::_Shape(float width) const {
    const TextStyle style{font(),     fontSize(),    align(),         minFontSize(),
                          maxLines(), lineSpacing(), letterSpacing(), isStruck()};
    return std::make_shared<ShapedText>(_Content(), style, width);
}

} // namespace engine
