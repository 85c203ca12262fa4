#include "engine/text/font.h"

#include <QStringList>

namespace engine {

QFont Font::ToQFont(int pixelSize) const {
    static const QStringList SansFamilies{"Inter", "Noto Color Emoji"};
    // The mono font has no "₺".
    static const QStringList MonoFamilies = QStringList{"JetBrains Mono"} + SansFamilies;

    QFont font(family == Family::Mono ? MonoFamilies : SansFamilies);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping would join the mono font's "--" and "->" into a programmer's ligatures.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoSubpixelAntialias | (family == Family::Mono ? QFont::PreferNoShaping : 0)));
    return font;
}

} // namespace engine
