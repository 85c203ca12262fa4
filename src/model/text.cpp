#include "model/text.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace {

constexpr float Thousand = 1'000;
constexpr float Million = 1'000'000;
constexpr int SignificantDigits = 7;

/// The whole part and the fraction, with no more digits than a float holds.
QStringList Split(float value, int decimals) {
    if (!std::isfinite(value))
        value = 0;
    const double scale = std::pow(10, decimals);
    const auto rounded = static_cast<float>(std::nearbyint(value * scale) / scale);
    const double significant = QString::number(rounded, 'g', SignificantDigits).toDouble();
    return QString::number(significant == 0 ? 0 : significant, 'f', decimals).split('.');
}

QStringList SplitWithLetter(float value, int decimals) {
    return value < Million ? Split(value / Thousand, decimals) << "K" : Split(value / Million, decimals) << "M";
}

} // namespace

QCollator CollatorOf(const QLocale& culture) {
    return QCollator(culture.language() == QLocale::C ? CultureInfo_TR : culture);
}

QString FormatURL(const QString& url) {
    return "file://" + QString::fromLatin1(QUrl::toPercentEncoding(url, "/"));
}

QString FormatTurkish(QString value) {
    constexpr QStringView Turkish = u"çÇğĞıİöÖşŞüÜ";
    constexpr QStringView Ascii = u"cCgGiIoOsSuU";
    for (qsizetype i = 0; i < Turkish.size(); ++i)
        value.replace(Turkish[i], Ascii[i]);
    return value;
}

QString FormatSearch(const QString& value) {
    return FormatTurkish(value).toLower();
}

QString FormatText(const QLocale& cultureInfo, const QString& value) {
    static const QRegularExpression Word(R"((\p{L})([\p{L}\p{M}\p{N}'’]*))");
    QString text;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& word : Word.globalMatch(value)) {
        const bool isCapitals = word.captured().isUpper();
        text += value.sliced(end, word.capturedStart() - end) + cultureInfo.toUpper(word.captured(1));
        text += isCapitals ? word.captured(2) : cultureInfo.toLower(word.captured(2));
        end = word.capturedEnd();
    }
    return text + value.sliced(end);
}

QStringList FormatNumber(float value, bool useLetter) {
    const float toTheCent = std::nearbyint(value * 100) / 100;
    return useLetter && toTheCent >= Thousand ? SplitWithLetter(toTheCent, 2) : Split(toTheCent, 2);
}

QStringList FormatNumber(int value, bool useLetter) {
    const auto number = static_cast<float>(value);
    return useLetter && number >= Thousand ? SplitWithLetter(number, 1) : QStringList{QString::number(value)};
}

QString FormatPrice(float value) {
    return FormatNumber(value, false).join(',');
}

QString FormatPhone(const QString& number) {
    if (number.size() != 10)
        return number;
    return QString("0%1 %2 %3 %4").arg(number.left(3), number.mid(3, 3), number.mid(6, 2), number.mid(8));
}
