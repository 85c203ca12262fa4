#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

/// Makes a real asset bundle at `path`, of contents by file name. Throws when it cannot.
void WriteBundle(const QString& path, const QMap<QString, QByteArray>& files);

/// The bytes of a picture file of one colour.
QByteArray PlainPicture(QSize size, QColor color, const char* format = "PNG");
