#include "codec/cbc.h"

#include "codec/hashes.h"

#include <QStringDecoder>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace codec {

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

int BlockSize(Cipher cipher) {
    return cipher == Cipher::Des ? 8 : 16;
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

std::optional<QByteArray> Run(Cipher cipher, Direction direction, const QByteArray& key, const QByteArray& vector,
                              const QByteArray& input) {
    // Triple DES with one key three times is DES, and needs no legacy provider.
    const EVP_CIPHER* algorithm = cipher == Cipher::Des ? EVP_des_ede3_cbc() : EVP_aes_256_cbc();
    const QByteArray fullKey = cipher == Cipher::Des ? key.repeated(3) : key;
    Q_ASSERT(fullKey.size() == EVP_CIPHER_get_key_length(algorithm));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + BlockSize(cipher), 0);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(context.get(), algorithm, nullptr, Bytes(fullKey), Bytes(vector), int(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), out, &body, Bytes(input), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + body, &tail) != 1)
        return std::nullopt;
    return output.left(body + tail);
}

} // namespace

QByteArray EncryptCbc(Cipher cipher, const QByteArray& key, const QString& text) {
    const QByteArray vector = RandomBytes(BlockSize(cipher));
    const auto ciphertext = Run(cipher, Direction::Encrypt, key, vector, text.toUtf8());
    if (!ciphertext)
        throw std::runtime_error("The system lacks a cipher.");
    return vector + *ciphertext;
}

std::optional<QString> DecryptCbc(Cipher cipher, const QByteArray& key, const QByteArray& sealed) {
    const int block = BlockSize(cipher);
    if (sealed.size() <= block)
        return std::nullopt;
    const auto plain = Run(cipher, Direction::Decrypt, key, sealed.left(block), sealed.mid(block));
    if (!plain)
        return std::nullopt;
    // A wrong key passes the padding check once in 256 times; what it gives then is hardly ever UTF-8.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(*plain);
    return decode.hasError() ? std::nullopt : std::optional(text);
}

QByteArray FromBase64(const QString& text) {
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

} // namespace codec
