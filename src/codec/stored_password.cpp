/*
 * Encrypts and decrypts a text with DES-CBC under a key worked out afresh from the device
 * identifier on each call, with Base64 as the outer form.
 */
#include "codec/stored_password.h"

#include "codec/cbc.h"

#include <QCryptographicHash>

namespace codec {

namespace {

QByteArray DeviceIdToDesKey(const QString& deviceIdentifier) {
    constexpr int keySize = 8;
    // DES takes a key of 8 bytes: the last 8 of SHA-1's 20. Taking others would make values
    // already stored unreadable.
    return QCryptographicHash::hash(deviceIdentifier.toUtf8(), QCryptographicHash::Sha1).right(keySize);
}

} // namespace

QString Encrypt(const QString& value, const QString& deviceIdentifier) {
    return QString::fromLatin1(EncryptCbc(Cipher::Des, DeviceIdToDesKey(deviceIdentifier), value).toBase64());
}

std::optional<QString> Decrypt(const QString& value, const QString& deviceIdentifier) {
    return DecryptCbc(Cipher::Des, DeviceIdToDesKey(deviceIdentifier), FromBase64(value));
}

} // namespace codec
