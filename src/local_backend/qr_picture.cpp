/*
 * Encodes a text as a grid of QR modules, then paints and enlarges it.
 */
#include "local_backend/qr_picture.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace local_backend {
namespace {

constexpr int MarginModules = 4;
constexpr int PixelsPerModule = 12;

} // namespace

QImage QrPicture(const QString& text) {
    // With a size of 0 by 0 the writer gives one cell per module, margin included.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                         .setMargin(MarginModules)
                                         .encode(text.toStdString(), 0, 0);
    QImage picture(modules.width(), modules.height(), QImage::Format_RGB32);
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width(); ++x)
            picture.setPixelColor(x, y, modules.get(x, y) ? Qt::black : Qt::white);
    }
    // The default scaling does not smooth, so edges stay sharp: 21 modules with both margins make
    // 29, hence 348 pixels.
    return picture.scaled(picture.size() * PixelsPerModule);
}

} // namespace local_backend
