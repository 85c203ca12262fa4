/*
 * Checks the loading of pictures, glyphs and bundled texts, above all that cut bytes are refused
 * instead of being half read. The sprite tests work on bytes made in memory. The bundle tests work
 * on a file that SetUp writes into a temporary folder before the test body runs, and that
 * OpenBytes overwrites to try other contents at the same path.
 */
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "platform/files.h"
#include "support/bundle_file.h"
#include "support/printers.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

QByteArray RedPicture(const char* format) {
    return PlainPicture({40, 20}, Qt::red, format);
}

struct BundleTest : testing::Test {
    void SetUp() override { WriteBundle(path, {{"logo.png", RedPicture("PNG")}, {"Texts/terms.txt", terms.toUtf8()}}); }

    std::shared_ptr<AssetBundle> OpenBytes(const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        return AssetBundle::Open(path);
    }

    QTemporaryDir folder;
    // Must stay declared after `folder`, since members are initialised in the order of their
    // declaration and this one asks `folder` for its path.
    QString path = folder.filePath("bundle");
    QString terms = QString("Koşullar. ").repeated(100); // long enough to be compressed
};

} // namespace

TEST(SpriteTest, TakesWholePicturesOnly) {
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = RedPicture(format);
        const Sprite sprite = Sprite::FromBytes(bytes);
        EXPECT_EQ(sprite.size(), QSize(40, 20));
        // Pixel (7, 3) is the last one of an 8 by 4 picture, so the red must reach the far corner.
        // JPEG is lossy, hence a bound instead of exactly 255.
        EXPECT_GT(qRed(sprite.Render({8, 4}).pixel(7, 3)), 250);
        // Tries each proper prefix, from no bytes at all to one byte short of the whole.
        for (qsizetype length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(Sprite::FromBytes(bytes.left(length))) << length;
    }
    EXPECT_FALSE(Sprite::FromBytes("<html>Not found</html>"));
    EXPECT_FALSE(Sprite::FromSvg("<svg"));

    QBuffer absurd;
    // At one bit per pixel this takes about 4.5 MB and packs into a small PNG, though 32-bit
    // pixels would need 144 MB. So it is the dimensions that must get it refused, not the length
    // of the file.
    QImage vast(6000, 6000, QImage::Format_Mono);
    vast.fill(0);
    ASSERT_TRUE(vast.save(&absurd, "PNG"));
    EXPECT_FALSE(Sprite::FromBytes(absurd.data()));
}

TEST(SpriteTest, GlyphsAreSharedByNameAndFillTheirSquare) {
    EXPECT_EQ(Sprite::Icon("stop"), Sprite::Icon("stop"));
    EXPECT_NE(Sprite::Icon("stop"), Sprite::Icon("star"));

    // "stop" is a square over the middle half.
    const QImage icon = Sprite::Icon("stop").Render({24, 24});
    // The middle half of 24 pixels runs from 6 up to 18, so 6 and 17 are the first and last pixels
    // inside, 5 and 18 the nearest outside.
    for (const int inside : {6, 17})
        EXPECT_GT(qAlpha(icon.pixel(inside, inside)), 240);
    for (const int outside : {5, 18})
        EXPECT_LT(qAlpha(icon.pixel(outside, 12)) + qAlpha(icon.pixel(12, outside)), 16);

    const QColor tomato = Sprite::Emoji("🍅").Render({24, 24}).pixelColor(12, 16);
    EXPECT_GT(tomato.red(), 2 * tomato.blue());
}

TEST(ResourcesTest, FindsPackagedAssetsByKind) {
    Resources resources;
    EXPECT_TRUE(resources.LoadText("strings"));
    EXPECT_FALSE(resources.LoadSprite("strings"));
    EXPECT_FALSE(resources.LoadText("missing"));
}

TEST_F(BundleTest, GivesItsAssetsByName) {
    const auto bundle = AssetBundle::Open(path);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadSprite("logo").size(), QSize(40, 20));
    EXPECT_EQ(bundle->LoadText("Texts/terms"), terms);
    EXPECT_FALSE(bundle->LoadText("logo"));
    EXPECT_FALSE(AssetBundle::Open(path + "-missing"));
}

TEST_F(BundleTest, RefusesEveryTruncationAndSurvivesAnyDamagedByte) {
    // Damaged data can make Qt print a warning for each of thousands of attempts. The handler is
    // global to the process, so the guard below puts the usual one back however the test ends.
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });

    const QByteArray whole = platform::ReadFile(path).value();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(OpenBytes(whole.left(i))) << i;
        // Flips the lowest bit, the second bit and then the whole byte: 0x41 becomes 0x40, 0x43
        // and 0xBE.
        for (const char flip : {'\x01', '\x02', '\xFF'}) {
            QByteArray damaged = whole;
            damaged[i] = char(damaged[i] ^ flip);
            // Unlike a cut bundle, a damaged one may still open, for instance when the changed
            // byte belongs to the contents. The text is then read without a check of its value;
            // the test asks only that reading ends normally.
            if (const auto bundle = OpenBytes(damaged))
                bundle->LoadText("Texts/terms");
        }
    }
}
