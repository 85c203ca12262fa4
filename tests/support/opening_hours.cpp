#include "support/opening_hours.h"

#include <QDateTime>

namespace opening_hours {

double At(int weekday, const char* time) {
    return static_cast<double>(QDateTime(QDate(2026, 6, 8 + weekday), QTime::fromString(time)).toMSecsSinceEpoch());
}

Week Usual() {
    Week week{QStringList(7, "09:00"), QStringList(7, "22:00"), QList<bool>(7, true)};
    week.opensAt[Friday] = week.opensAt[Sunday] = "18:00";
    week.closesAt[Friday] = week.closesAt[Sunday] = "02:00";
    return week;
}

} // namespace opening_hours
