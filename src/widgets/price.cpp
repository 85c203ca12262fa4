/*
 * Turns formatted number parts into rich text whose leading part has its own size.
 */
#include "widgets/price.h"

#include "model/text.h"

QString PriceMarkup(float price, float liraSize) {
    const QStringList parts = FormatNumber(price, false);
    return QString("<size=%1>%2</size>,%3").arg(liraSize).arg(parts[0], parts[1]);
}

QString PriceText(float price) {
    return PriceMarkup(price, style::Figure.size) + "₺";
}

Piece PriceLabel(Color color) {
    return Label({}, style::Figure.Sized(style::Body.size).In(color)).Named("Price").Rich().Lines(1);
}

// The parts "1", "2" and "K" give a large 1 followed by ".2K"; a missing second or third part adds
// nothing.
QString FigureMarkup(const QStringList& parts) {
    const QString fraction = parts.size() > 1 ? '.' + parts[1] : QString();
    return "<size=66>" + parts[0] + "</size>" + fraction + parts.value(2);
}
