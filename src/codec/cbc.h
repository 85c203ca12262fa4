#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace codec {

enum class Cipher { Aes256, Des };

/// A fresh initialisation vector, then the ciphertext in CBC mode with PKCS#7 padding.
QByteArray EncryptCbc(Cipher cipher, const QByteArray& key, const QString& text);

/// The text in what `EncryptCbc` made; none when the length, the padding or the UTF-8 is wrong.
std::optional<QString> DecryptCbc(Cipher cipher, const QByteArray& key, const QByteArray& sealed);

/// The bytes of a standard Base64 text; no bytes when it is anything else.
QByteArray FromBase64(const QString& text);

} // namespace codec
