#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace codec {

/// The envelope of a callable function's argument and reply: Base64 of a salt, a vector and AES-256-CBC ciphertext.
class AESController {
public:
    static QString Encrypt(const QString& input, const QString& password);
    /// None when `input` is no envelope made under `password`.
    static std::optional<QString> Decrypt(const QString& input, const QString& password);

private:
    static constexpr int _iterations = 1000;

    static QByteArray _CreateKey(const QString& password, const QByteArray& salt);
    static QByteArray _GetSalt();
};

} // namespace codec
