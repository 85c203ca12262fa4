#pragma once

#include <QString>

#include <optional>

namespace codec {

/// The form in which a password is kept in the settings: Base64 of a vector and DES-CBC ciphertext, under a key that
/// comes from the device's identifier.
QString Encrypt(const QString& value, const QString& deviceIdentifier);

/// None when `value` is damaged or was made on another device.
std::optional<QString> Decrypt(const QString& value, const QString& deviceIdentifier);

} // namespace codec
