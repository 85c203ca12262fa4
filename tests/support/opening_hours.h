#pragma once

#include <QList>
#include <QStringList>

#include <array>

/// A week of opening hours, with the times that the app and the backend must read alike.
namespace opening_hours {

inline constexpr int Friday = 4;
inline constexpr int Saturday = 5;
inline constexpr int Sunday = 6;

/// A local time in the week of Monday 8 June 2026.
double At(int weekday, const char* time);

struct Week {
    QStringList opensAt;
    QStringList closesAt;
    QList<bool> onOffDays;
};

/// From 09:00 to 22:00, but on Fridays and Sundays from 18:00 to 02:00.
Week Usual();

struct Moment {
    int weekday;
    const char* time;
    bool isOpen; ///< in the usual week
};

/// Both ends are excluded, and the windows of Friday and Sunday run past midnight.
inline constexpr std::array<Moment, 12> Moments = {{{1, "09:00:00", false},
                                                    {1, "09:00:01", true},
                                                    {1, "21:59:59", true},
                                                    {1, "22:00:00", false},
                                                    {Friday, "01:30:00", false},
                                                    {Friday, "23:59:59", true},
                                                    {Saturday, "00:00:00", true},
                                                    {Saturday, "01:59:59", true},
                                                    {Saturday, "02:00:00", false},
                                                    {Saturday, "08:00:00", false},
                                                    {Saturday, "12:00:00", true},
                                                    {0, "01:30:00", true}}};

/// Closing times that mean closed all day.
inline const QStringList Unreadable = {"09:00", "", "2200", "25:00", "22:60", "ten"};

} // namespace opening_hours
