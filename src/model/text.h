#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

/// `CultureInfo_TR.toUpper("i")` is "İ", where `CultureInfo_EN` gives "I".
inline const QLocale CultureInfo_TR(QLocale::Turkish, QLocale::Turkey);
inline const QLocale CultureInfo_EN(QLocale::English, QLocale::UnitedStates);

/// The culture's alphabetical order; the Turkish one on a device that has no culture set.
QCollator CollatorOf(const QLocale& culture);

/// The address of a local file.
QString FormatURL(const QString& url);

/// The twelve Turkish letters become the ASCII letters of the same case.
QString FormatTurkish(QString value);

/// The form in which search texts and search keys meet. It is the same on every device.
QString FormatSearch(const QString& value);

/// Title case. A word written wholly in capitals stays as it is.
QString FormatText(const QLocale& cultureInfo, const QString& value);

/// {"12", "50"} for 12.5; from 1000 up with `useLetter`, {"1", "25", "K"} or {…, "M"}. Halves round to even.
QStringList FormatNumber(float value, bool useLetter);
/// {"999"}; from 1000 up with `useLetter`, {"1", "2", "K"} or {…, "M"}.
QStringList FormatNumber(int value, bool useLetter);

/// "12,50", without the lira sign.
QString FormatPrice(float value);

/// "0532 123 45 67" for "5321234567". Anything but ten characters stays as it is.
QString FormatPhone(const QString& number);
