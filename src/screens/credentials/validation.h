#pragma once

#include <QString>

/// Lower case, the same on every device: "I" and "İ" both give "i".
QString NormalEmail(QString email);
/// Without the "0" that is dialled before it.
QString NormalPhone(const QString& phone);

bool IsValidEmail(const QString& email);
bool IsValidPassword(const QString& password);
/// Of a number in its normal form.
bool IsValidPhone(const QString& phone);
