#include "codec/aes_controller.h"

#include "codec/cbc.h"
#include "codec/hashes.h"

#include <QDebug>
#include <openssl/evp.h>

#include <stdexcept>

namespace codec {

namespace {

constexpr int SaltSize = 32;
constexpr int KeySize = 32;

} // namespace

QString AESController::Encrypt(const QString& input, const QString& password) {
    const QByteArray salt = _GetSalt();
    return QString::fromLatin1((salt + EncryptCbc(Cipher::Aes256, _CreateKey(password, salt), input)).toBase64());
}

std::optional<QString> AESController::Decrypt(const QString& input, const QString& password) {
    const QByteArray bytes = FromBase64(input);
    auto text = DecryptCbc(Cipher::Aes256, _CreateKey(password, bytes.left(SaltSize)), bytes.mid(SaltSize));
    if (!text)
        qDebug("An envelope could not be deciphered.");
    return text;
}

QByteArray AESController::_CreateKey(const QString& password, const QByteArray& salt) {
    const QByteArray phrase = password.toUtf8();
    QByteArray key(KeySize, 0);
    if (PKCS5_PBKDF2_HMAC_SHA1(phrase.constData(), int(phrase.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), _iterations,
                               KeySize, reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error("The system cannot derive keys.");
    return key;
}

QByteArray AESController::_GetSalt() {
    QByteArray salt;
    while (salt.size() < SaltSize) {
        salt += RandomBytes(SaltSize - int(salt.size()));
        salt.removeIf([](char byte) { return byte == 0; });
    }
    return salt;
}

} // namespace codec
