#pragma once

#include <QImage>
#include <QString>

namespace local_backend {

/// `text` as a QR code, black on white, with its quiet margin.
QImage QrPicture(const QString& text);

} // namespace local_backend
