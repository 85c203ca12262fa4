/*
 * Derives codes from names by keeping only letters and digits and joining the words in camel case.
 */
#include "local_backend/demo/codes.h"

#include "codec/invitation.h"

namespace local_backend {

QString CodeOf(const QString& name) {
    QString code;
    bool beginsWord = false;
    // Form D splits "ü" into "u" and a mark, which the loop drops; "ı" has no such split and needs
    // its own replacement.
    for (const QChar letter : name.normalized(QString::NormalizationForm_D).replace(u'ı', u'i').toLower()) {
        if (letter.isSpace()) {
            beginsWord = true;
        } else if (letter.isLetterOrNumber()) {
            code += beginsWord ? letter.toUpper() : letter;
            beginsWord = false;
        }
    }
    return code;
}

QString RestaurantCode(const QString& id, const QString& cityCode) {
    return CodeOf(id + ' ' + cityCode).leftJustified(codec::Invitation::PartnerCodeLength, '0');
}

QString FoodCode(const QString& restaurantId, const QString& name) {
    return CodeOf(restaurantId + ' ' + name);
}

} // namespace local_backend
