/*
 * Signs messages and derives keys with HMAC-SHA256, draws random text, and hashes passwords into a
 * text of the form rounds:salt:hash. That text carries what a later check needs: `IsPassword`
 * takes the rounds and salt from it, hashes again and compares the whole texts. Nothing is kept
 * between calls.
 */
#include "local_backend/secrets.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace local_backend {
namespace {

constexpr int PasswordSaltLength = 22;
constexpr int PasswordHashBytes = 32;

QString HashWith(const QString& password, int rounds, const QString& salt) {
    const QByteArray secret = password.toUtf8();
    const QByteArray saltBytes = salt.toUtf8();
    QByteArray hash(PasswordHashBytes, 0);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(saltBytes.data()), static_cast<int>(saltBytes.size()),
                          rounds, EVP_sha512(), PasswordHashBytes, reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("A password could not be hashed");
    // With 1000 rounds this is 4 digits, a 22-character salt and 64 hex digits, 92 characters with
    // the colons. A salt must hold no colon, for `IsPassword` splits there.
    return QString::number(rounds) + ':' + salt + ':' + hash.toHex();
}

} // namespace

QString RandomText(int length, std::string_view alphabet) {
    QString text;
    // `bounded` leaves out its upper limit, so each index falls within the alphabet, which must
    // not be empty.
    while (text.size() < length)
        text += alphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))];
    return text;
}

QByteArray Signature(const QByteArray& message, const QByteArray& key) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray KeyFor(std::string_view purpose, const QByteArray& secret) {
    // Another prefix would give other keys, and signatures made before would no longer match.
    return QMessageAuthenticationCode::hash("tavrin key for " + QByteArray(purpose.data(), qsizetype(purpose.size())),
                                            secret, QCryptographicHash::Sha256);
}

bool IsSameSecret(const QByteArray& first, const QByteArray& second) {
    // CRYPTO_memcmp reads the same count from both, so the lengths must agree first.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

QString HashPassword(const QString& password, int rounds) {
    return HashWith(password, rounds, RandomText(PasswordSaltLength));
}

bool IsPassword(const QString& password, const QString& hashed) {
    const QStringList pieces = hashed.split(':');
    return IsSameSecret(HashWith(password, pieces.value(0).toInt(), pieces.value(1)).toUtf8(), hashed.toUtf8());
}

} // namespace local_backend
