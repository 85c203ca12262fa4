/*
 * Converts colours to and from hex text, and milliseconds to and from UTC dates or a clock-like
 * text. Hex digits are checked before they are parsed, and channels and milliseconds are clamped
 * before they are rounded to integers.
 */
#include "orvane/utilities/converter.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Kestrelworks::Orvane::Utilities::Converter {

namespace {

/// Well beyond the year 9999, and safely within an integer.
constexpr double MaxMillis = 1e18;

// Pads but never cuts: 5 gives "05", while 125 hours stay "125".
QString TwoDigits(double number) {
    return QString::number(number, 'f', 0).rightJustified(2, '0');
}

} // namespace

Color HexToColor(QString hex) {
    static const QRegularExpression Digits(R"(\A[0-9A-Fa-f]+\z)");
    hex.remove("0x").remove('#');
    // Only a length of eight carries alpha; for other lengths from six up, the first six
    // characters count. "#FF000080" gives red at 128/255, about 0.5.
    const bool hasAlpha = hex.size() == 8;
    if (hex.size() < 6 || !Digits.match(hex.left(hasAlpha ? 8 : 6)).hasMatch())
        return Black;
    return Color::Rgb(hex.left(6).toUInt(nullptr, 16), hasAlpha ? float(hex.right(2).toUInt(nullptr, 16)) / 255 : 1);
}

QString ColorToHex(Color color) {
    QByteArray bytes;
    // Clamped so that the rounded value fits in one byte; 0.5 gives 128, written as 80.
    for (const float channel : {color.r, color.g, color.b, color.a})
        bytes += char(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    return '#' + QString::fromLatin1(bytes.toHex().toUpper());
}

QDateTime MillisToDateTime(double millis) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(std::clamp(millis, -MaxMillis, MaxMillis)), Qt::UTC);
}

double DateTimeToMillis(const QDateTime& dateTime) {
    return double(dateTime.toMSecsSinceEpoch());
}

QString MillisToHumanReadable(double millis, bool includeRemaining) {
    // 3725250 ms gives 3725 s, 62 min and 1 h, so the text is "01:02:05", and the remainder is
    // 250.
    const double seconds = std::floor(millis / 1000);
    const double minutes = std::floor(seconds / 60);
    const double hours = std::floor(minutes / 60);
    QString text = TwoDigits(minutes - 60 * hours) + ':' + TwoDigits(seconds - 60 * minutes);
    if (hours != 0)
        text.prepend(TwoDigits(hours) + ':');
    if (includeRemaining)
        text += QString::number(millis - 1000 * seconds, 'f', QLocale::FloatingPointShortest);
    return text;
}

} // namespace Kestrelworks::Orvane::Utilities::Converter
