/*
 * Hashes the UTF-8 bytes of texts into hex digits and draws random bytes from OpenSSL, keeping no
 * state between calls.
 */
#include "codec/hashes.h"

#include "codec/crc32.h"

#include <QCryptographicHash>
#include <openssl/rand.h>

#include <stdexcept>

namespace codec {

QString SHA256(const QString& value) {
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The inner digest joins the password as 64 hex characters, not as 32 raw bytes; another form
// would give another result.
QString Password(const QString& email, const QString& password, const QString& emailSalt) {
    return SHA256(password + SHA256(email + emailSalt));
}

QString PhoneKey(const QString& phone, const QString& phoneSalt) {
    return SHA256(phone + phoneSalt);
}

QString CRC32(const QString& value) {
    return QString::number(Crc32().Get(value.toUtf8()), 16).toUpper();
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("The system gives no random bytes.");
    return bytes;
}

} // namespace codec
