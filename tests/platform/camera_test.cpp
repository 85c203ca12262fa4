/*
 * Feeds pictures to the desktop camera and checks what the QR reader finds in its frames, then how
 * opening fails with no picture or no device. The pictures are drawn in memory from one message,
 * so the expected text is known exactly.
 */
#include "local_backend/qr_picture.h"
#include "platform/qr_reader.h"
#include "platform/system.h"
#include "support/printers.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString Message = "B01kozbasiIstanbul0000000000000";

/// The code, small and askew on a grey table, as a photograph has it.
QImage Photograph() {
    // Turned by 20 degrees about (1500, 500), the 700-pixel code reaches down to about y = 1397,
    // so it lies wholly inside the picture.
    QImage photograph(3000, 2000, QImage::Format_RGB32);
    photograph.fill(Qt::gray);
    QPainter painter(&photograph);
    painter.translate(1500, 500);
    painter.rotate(20);
    painter.drawImage(QRect(0, 0, 700, 700), local_backend::QrPicture(Message));
    return photograph;
}

QImage BlackOnNothing() {
    QImage code = local_backend::QrPicture(Message).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x)
            code.setPixel(x, y, qRgba(0, 0, 0, 255 - qRed(code.pixel(x, y))));
    return code;
}

} // namespace

TEST(Camera, ReadsTheCodeInWhateverPictureItIsShown) {
    // The last picture is the top row alone, above the code, and must give empty text.
    const std::pair<QImage, QString> cases[] = {
        {Photograph(), Message}, {BlackOnNothing(), Message}, {Photograph().copy(0, 0, 3000, 1), ""}};
    for (const auto& [picture, text] : cases) {
        DesktopSystem system;
        system.cameraPicture = [&] { return picture; };
        const auto camera = system.OpenCamera();
        EXPECT_EQ(camera->fault(), Camera::Fault::None);
        EXPECT_EQ(ReadQrCode(camera->frame()).get(), text);
    }
}

TEST(Camera, TellsWhatIsNoPicture) {
    // Source text cannot be decoded as an image, so the QImage is null.
    EXPECT_EQ(OpenStillCamera(QImage(__FILE__))->fault(), Camera::Fault::NoPicture);
}

TEST(Camera, LoadsItsModuleOnlyWhenItOpensAndTellsWhenTheMachineHasNone) {
    if (!QDir("/dev").entryList({"video*"}, QDir::System).isEmpty())
        GTEST_SKIP() << "This machine has a camera, which a test must not switch on.";
    // The kernel lists every mapped library in this file, so the name appears once the module is
    // loaded. The first check needs a process in which nothing has loaded it before.
    const auto isLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QFile::ReadOnly) && maps.readAll().contains("Qt6Multimedia");
    };
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(DesktopSystem().OpenCamera()->fault(), Camera::Fault::Missing);
    EXPECT_TRUE(isLoaded());
}
