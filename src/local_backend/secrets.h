#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace local_backend {

inline constexpr std::string_view Digits = "0123456789";
inline constexpr std::string_view HexDigits = "0123456789abcdef";
inline constexpr std::string_view LettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// From the system's cryptographic generator.
QString RandomText(int length, std::string_view alphabet = LettersAndDigits);

QByteArray Signature(const QByteArray& message, const QByteArray& key);
/// A key of its own for each kind of signed text, so that no signature of one kind passes for another.
QByteArray KeyFor(std::string_view purpose, const QByteArray& secret);
/// Takes the same time wherever the two differ.
bool IsSameSecret(const QByteArray& first, const QByteArray& second);

/// A text that holds the rounds, a fresh salt and the hash.
QString HashPassword(const QString& password, int rounds);
bool IsPassword(const QString& password, const QString& hashed);

} // namespace local_backend
