/*
 * Reads a QR code by turning the image to 8-bit grey and giving it to ZXing on a separate thread.
 */
#include "platform/qr_reader.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace platform {
namespace {

QString Decode(const QImage& frame) {
    if (frame.isNull())
        return {};
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels of `grey`, which must outlive the read. QImage pads rows to four
    // bytes, so a 450-pixel row takes 452.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result code = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return code.isValid() ? QString::fromStdString(code.text()) : QString();
}

} // namespace

std::future<QString> ReadQrCode(QImage frame) {
    return std::async(std::launch::async, Decode, std::move(frame));
}

} // namespace platform
