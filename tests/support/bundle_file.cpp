#include "support/bundle_file.h"

#include "platform/files.h"

#include <QBuffer>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

void WriteBundle(const QString& path, const QMap<QString, QByteArray>& files) {
    const QTemporaryDir sources;
    QString list;
    int count = 0;
    for (const auto& [name, content] : files.asKeyValueRange()) {
        const QString source = QString::number(count++);
        platform::ReplaceFile(sources.filePath(source), content);
        list += QString("<file alias='%1'>%2</file>").arg(name, source);
    }
    platform::ReplaceFile(sources.filePath("list.qrc"), ("<RCC><qresource>" + list + "</qresource></RCC>").toUtf8());

    QDir().mkpath(QFileInfo(path).path());
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    if (QProcess::execute(rcc, {"--binary", sources.filePath("list.qrc"), "-o", path}) != 0)
        throw std::runtime_error("Cannot make the bundle " + path.toStdString());
}

QByteArray PlainPicture(QSize size, QColor color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}
