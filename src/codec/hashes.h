#pragma once

#include <QByteArray>
#include <QString>

namespace codec {

/// 64 lower-case hex digits. Like every function here, it reads a text as UTF-8.
QString SHA256(const QString& value);

/// What the account service is given in place of the password that the user typed.
QString Password(const QString& email, const QString& password, const QString& emailSalt);

/// The name under which the backend knows a phone number.
QString PhoneKey(const QString& phone, const QString& phoneSalt);

/// Upper-case hex digits, without leading zeros.
QString CRC32(const QString& value);

/// Bytes from the cryptographic generator.
QByteArray RandomBytes(int count);

} // namespace codec
