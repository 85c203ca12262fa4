/*
 * Paints a rectangle as a sprite, an outline or a fill, with an optional shadow, and separately
 * paints raw pixels that SetTexture replaces; a null texture paints nothing.
 */
#include "engine/ui/image.h"

#include "engine/paint/painter.h"
#include "engine/ui/rect.h"

namespace engine {

void Image::Paint(Painter& painter) const {
    if (color().a <= 0 || fillAmount() <= 0)
        return;
    const QRectF box = rect().localBox();
    const auto paint = [&] {
        if (shadow() > 0)
            painter.Shadow(box, radius(), shadow(), color().a);
        if (sprite())
            painter.Draw(sprite(), box, fit(), radius(), color());
        else if (outline() > 0)
            painter.Outline(box, radius(), outline(), color());
        else
            painter.Fill(box, radius(), color());
    };
    // The box handed to each painter call stays whole: at 0.25 a box 200 wide is still drawn as
    // 200, within a region 50 wide.
    if (fillAmount() < 1)
        painter.Within({box.topLeft(), QSizeF(box.width() * fillAmount(), box.height())}, paint);
    else
        paint();
}

void RawImage::SetTexture(QImage texture) {
    _texture = std::move(texture);
    Changed(Change::Paint);
}

void RawImage::Paint(Painter& painter) const {
    if (!_texture.isNull())
        painter.Draw(_texture, rect().localBox(), fit(), color());
}

} // namespace engine
