#include "platform/settings.h"

#include "codec/whole_file.h"
#include "platform/files.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

#include <ranges>

namespace platform {
namespace {

constexpr auto DamagedPattern = "settings.damaged-*.json";

QString DamagedName(int number) {
    return QString("settings.damaged-%1.json").arg(number);
}

int DamagedNumber(const QString& name) {
    static const QRegularExpression Number(R"(^settings\.damaged-(\d+)\.json$)");
    return Number.match(name).captured(1).toInt();
}

} // namespace

Settings::Settings(const QString& folder) : _folder(folder) {
    codec::RemoveLeftovers(folder, [](const QString& name) { return name == FileName || name == LastGoodFileName; });
    if (const auto values = _Read(FileName)) {
        _values = *values;
        return;
    }
    QStringList aside;
    if (_Exists(FileName))
        aside << _SetAside(FileName);
    if (const auto lastGood = _Read(LastGoodFileName)) {
        _values = *lastGood;
        if (!aside.isEmpty())
            qWarning().noquote() << "The settings are damaged, and start from the last good copy. The damaged file is"
                                 << aside.first();
        _Save();
        return;
    }
    // A damaged last good copy goes aside too, as the first change would write over it.
    if (_Exists(LastGoodFileName))
        aside << _SetAside(LastGoodFileName);
    _wereLost = !aside.isEmpty();
    if (_wereLost)
        qWarning().noquote() << "The settings are damaged, and start empty. The damaged files are" << aside.join(", ");
}

Settings::~Settings() {
    if (!_isSaved)
        _Save();
}

void Settings::DeleteAll() {
    _values = {};
    _Save();
}

std::optional<QJsonObject> Settings::_Read(const QString& name) const {
    const auto bytes = ReadFile(QDir(_folder).filePath(name));
    const auto document = QJsonDocument::fromJson(bytes.value_or(QByteArray()));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool Settings::_Exists(const QString& name) const {
    return QFile::exists(QDir(_folder).filePath(name));
}

/// Gives where the damaged file now is. The oldest copies beyond the few kept go.
QString Settings::_SetAside(const QString& name) const {
    const QDir folder(_folder);
    QList<int> numbers;
    for (const QString& name : folder.entryList({DamagedPattern}, QDir::Files))
        numbers << DamagedNumber(name);
    std::ranges::sort(numbers);
    const QString aside = folder.filePath(DamagedName(numbers.value(numbers.size() - 1) + 1));
    if (!QFile::rename(folder.filePath(name), aside))
        return folder.filePath(name);
    for (const int number : numbers | std::views::take(std::max<qsizetype>(0, numbers.size() + 1 - DamagedFilesKept)))
        QFile::remove(folder.filePath(DamagedName(number)));
    return aside;
}

void Settings::_Set(const QString& key, const QJsonValue& value) {
    if (_values.value(key) == value)
        return;
    _values.insert(key, value);
    _Save();
}

void Settings::_Save() {
    const QByteArray bytes = QJsonDocument(_values).toJson();
    const QDir folder(_folder);
    _isSaved = ReplaceFile(folder.filePath(FileName), bytes, Readers::OwnerOnly) &&
               ReplaceFile(folder.filePath(LastGoodFileName), bytes, Readers::OwnerOnly);
}

} // namespace platform
