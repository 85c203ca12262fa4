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
    const bool isDamaged = QFile::exists(QDir(_folder).filePath(FileName));
    const QString aside = isDamaged ? _SetAside() : QString();
    const auto lastGood = _Read(LastGoodFileName);
    _values = lastGood.value_or(QJsonObject());
    if (isDamaged)
        qWarning().noquote() << "The settings are damaged, and start"
                             << (lastGood ? "from the last good copy." : "empty.") << "The damaged file is" << aside;
    if (lastGood)
        _Save();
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

/// Gives where the damaged file now is. The oldest copies beyond the few kept go.
QString Settings::_SetAside() const {
    const QDir folder(_folder);
    QList<int> numbers;
    for (const QString& name : folder.entryList({DamagedPattern}, QDir::Files))
        numbers << DamagedNumber(name);
    std::ranges::sort(numbers);
    const QString aside = folder.filePath(DamagedName(numbers.value(numbers.size() - 1) + 1));
    if (!QFile::rename(folder.filePath(FileName), aside))
        return folder.filePath(FileName);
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
