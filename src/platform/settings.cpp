#include "platform/settings.h"

#include "platform/files.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>

namespace platform {

Settings::Settings(const QString& folder) : _path(QDir(folder).filePath(FileName)) {
    if (!QFile::exists(_path))
        return;
    const auto document = QJsonDocument::fromJson(ReadFile(_path).value_or(QByteArray()));
    if (document.isObject()) {
        _values = document.object();
        return;
    }
    const QString aside = _path + ".damaged";
    QFile::remove(aside);
    const bool moved = QFile::rename(_path, aside);
    qWarning().noquote() << "The settings are damaged and start empty. The old file is" << (moved ? aside : _path);
}

void Settings::DeleteAll() {
    _values = {};
    _Save();
}

void Settings::_Set(const QString& key, const QJsonValue& value) {
    if (_values.value(key) == value)
        return;
    _values.insert(key, value);
    _Save();
}

void Settings::_Save() const {
    ReplaceFile(_path, QJsonDocument(_values).toJson(), Readers::OwnerOnly);
}

} // namespace platform
