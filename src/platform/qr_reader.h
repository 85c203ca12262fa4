#pragma once

#include <QImage>
#include <QString>

#include <future>

namespace platform {

/// Looks for a QR code in `frame`, on a thread of its own. The text is empty when there is none.
std::future<QString> ReadQrCode(QImage frame);

} // namespace platform
