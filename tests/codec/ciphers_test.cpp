/*
 * Holds the hashes, the invitation reader and the two ciphers to fixed answers, so that texts
 * sealed earlier stay readable. Fixed strings check the reading side; round trips check Encrypt,
 * whose output differs from call to call. Damaged variants of the same strings must give an empty
 * optional, not garbled text.
 */
#include "codec/aes_controller.h"
#include "codec/hashes.h"
#include "codec/invitation.h"
#include "codec/stored_password.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace codec;

// The known answers in this file were made with other tools.

namespace {

const QString EmailSalt = QString("0123456789abcdef").repeated(4);
const QString PhoneSalt = QString("fedcba9876543210").repeated(4);
const QString PassPhrase = "TestPassPhrase123456";
const QString Envelope = "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyCgoaKjpKWmp6ipqqusra6vaDyKFjXsah9wVqUv8x9sXjZ25thr"
                         "yBUvpJLl8Xb2XMRjvI/QmT73283HUPcdVHJ6";
const QString StoredPassword = "AQTSIVPDAraZ5o+wG631qXsGRgULfHqf";
const QString QrText = "B01PartnerCode00000000000000001Invitation0000001E367217F";

} // namespace

TEST(Hashes, MatchTheKnownAnswers) {
    EXPECT_EQ(Password("ayse@ornek.com", "şifre123", EmailSalt),
              "8e57a1b62b8025a7c40b347d4752ed13af76a7f312b94a382ca9e134d1a7aef5");
    EXPECT_EQ(PhoneKey("5321234567", PhoneSalt), "cfac853ecf8ca2f9b042fdeb7226c5e1e0bc243ef748c4e4a7cb13b7809adb50");
    EXPECT_EQ(CRC32("123456789"), "CBF43926");
    // The sum is written without leading zeros: padded to eight digits this would be 06B9DF6F.
    EXPECT_EQ(CRC32("c"), "6B9DF6F");
    EXPECT_EQ(CRC32(""), "0");
}

TEST(Invitation, IsReadByPositionAndOnlyWithItsExactCheckString) {
    const auto invitation = Invitation::FromText(QrText, PhoneSalt);
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->batchCode, "B01");
    EXPECT_EQ(invitation->partnerCode, "PartnerCode00000000000000001");
    EXPECT_EQ(invitation->invitationCode, "Invitation0000001");
    EXPECT_TRUE(Invitation::FromText("XYZ" + QrText.mid(3), PhoneSalt)) << "the batch code is not checked";

    // Batch code 3, partner code 28 and invitation code 17 characters make 48; the check string
    // follows. It is compared as text, so lower case or an extra leading zero is refused.
    const QString codes = QrText.left(48);
    for (const QString& text : QStringList{"", codes.chopped(1), codes, codes + "e367217f", codes + "0E367217F",
                                           QString(QrText).replace("Partner", "partner")})
        EXPECT_FALSE(Invitation::FromText(text, PhoneSalt)) << text.toStdString();
}

TEST(StoredPassword, OpensOnlyWholeAndOnItsOwnDevice) {
    EXPECT_EQ(Decrypt(StoredPassword, "test-device"), "şifre123");
    EXPECT_FALSE(Decrypt(StoredPassword, "another-device"));
    // Qt's default Base64 decoding skips foreign characters, so refusing the leading "!" takes a
    // strict one.
    for (const QString& damaged :
         QStringList{"", "AQID", "AQIDBAUGBwg=", StoredPassword.chopped(4), "!" + StoredPassword})
        EXPECT_FALSE(Decrypt(damaged, "test-device")) << damaged.toStdString();

    EXPECT_EQ(Decrypt(Encrypt("çğıİöşü", "device"), "device"), "çğıİöşü");
    EXPECT_NE(Encrypt("same", "device"), Encrypt("same", "device"));
}

TEST(AESController, OpensOnlyAWholeEnvelopeUnderItsPassPhrase) {
    EXPECT_EQ(AESController::Decrypt(Envelope, PassPhrase), R"({"result":"SUCCESS","note":"çğıİöşü"})");
    EXPECT_FALSE(AESController::Decrypt(Envelope, "AnotherPassPhrase123"));
    // Four characters carry three bytes. 60 give 45, short of the 48 before the cipher text; 64
    // give those 48 and no block; the last leaves a broken block.
    for (const QString& damaged :
         QStringList{"", "not Base64", Envelope.left(60), Envelope.left(64), Envelope.chopped(4)})
        EXPECT_FALSE(AESController::Decrypt(damaged, PassPhrase)) << damaged.toStdString();
}

TEST(AESController, SealsEachTextUnderAFreshSaltWithoutZeros) {
    QSet<QByteArray> salts;
    for (int length = 0; length < 40; ++length) {
        const QString text(length, u'ş');
        const QString envelope = AESController::Encrypt(text, PassPhrase);
        const QByteArray bytes = QByteArray::fromBase64(envelope.toLatin1());
        EXPECT_EQ(AESController::Decrypt(envelope, PassPhrase), text);
        // ş takes two bytes in UTF-8 and padding adds at least one more. Seven letters are 14
        // bytes, one block, 64 in all; eight are 16 bytes, two blocks, 80 in all.
        EXPECT_EQ(bytes.size(), 48 + (2 * length / 16 + 1) * 16);
        EXPECT_FALSE(bytes.left(32).contains('\0'));
        salts << bytes.left(32);
    }
    EXPECT_EQ(salts.size(), 40);
}
