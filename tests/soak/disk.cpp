#include "soak/disk.h"

#include "platform/files.h"
#include "platform/settings.h"
#include "soak/diary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace soak {

namespace {

/// Room for the settings, the cached pictures and the pages, with some to spare.
constexpr qint64 PhoneBytes = 4 << 20;
constexpr QLatin1StringView SettingsFile(platform::Settings::FileName);
/// Nothing that the app does after a write this soon would it have done had the write not ended.
constexpr double LatelyWritten = 0.5;

std::optional<QJsonObject> SettingsIn(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString Shown(const QJsonValue& value) {
    if (value.isUndefined())
        return "nothing";
    const QString text = value.isString() ? value.toString() : QString::number(value.toDouble());
    return '"' + (text.size() > 60 ? text.left(60) + "…" : text) + '"';
}

/// The setting as the app reads it: a text, or else a whole number.
QJsonValue Read(const QJsonValue& value) {
    return value.isString() ? value : QJsonValue(double(value.toInt()));
}

QJsonValue Held(const platform::Settings& settings, const QString& key, const QJsonValue& kind) {
    if (!settings.Has(key))
        return QJsonValue::Undefined;
    return kind.isString() ? QJsonValue(settings.GetString(key)) : QJsonValue(double(settings.GetInt(key)));
}

} // namespace

Disk::Disk(Dice& dice) : _dice(dice), _phoneDisk(std::in_place, PhoneBytes) {
    if (!_phoneDisk->isReal())
        _phoneDisk.reset(); // its stand-in would limit every file of the process
}

void Disk::Watch(AppPhone& phone) {
    _phone = &phone;
    if (!_phoneDisk)
        return;
    phone.machine.profile.persistentDataPath = _phoneDisk->path();
    _watch.emplace(_phoneDisk->path());
}

void Disk::Stir() {
    if (!_watch)
        return;
    if (_isPhoneFull)
        return Free();
    // With a little room left, a write gets part of the way.
    _bytesLeft = _dice.Pick({0, 0, 100, 5000});
    _Note(QString("disk: fill the phone's, but %1 bytes").arg(_bytesLeft));
    _phoneDisk->Fill(_bytesLeft);
    _isPhoneFull = _wasPhoneFull = true;
    ++_fills;
}

void Disk::Free() {
    if (!std::exchange(_isPhoneFull, false))
        return;
    _Note("disk: free the phone's");
    _phoneDisk->Free();
}

void Disk::Check() {
    if (_watch)
        _Settle();
}

void Disk::OnClosed(bool isKilled) {
    if (!_watch)
        return;
    _Settle();
    if (isKilled && hasJustWritten() && _dice.Chance(0.7))
        _CutLastWrites();
    _closedSettings = _files.contains(SettingsFile) ? _files.at(SettingsFile) : QByteArray();
    _isLaunchSound = true;
}

void Disk::BeforeLaunch() {
    if (!_watch)
        return;
    if (!_hasLaunched)
        OnClosed(false); // what the phone was given before its first run
    _wasPhoneFull = _isPhoneFull;
    _isLaunchSound = platform::ReadFile(_FolderPath(SettingsFile)).value_or(QByteArray()) == _closedSettings;
    if (!_isLaunchSound)
        _Note("disk: the settings are not what the app left");
}

void Disk::OnLaunch() {
    _hasLaunched = true;
    if (!_watch || !_isLaunchSound)
        return;
    const platform::Settings& settings = _phone->device().settings;
    for (auto entry = _settings.begin(); entry != _settings.end(); ++entry) {
        const QJsonValue held = Held(settings, entry.key(), entry.value());
        if (held != Read(entry.value()))
            _phone->Fail(
                QString("After a restart the setting \"%1\" is %2, though the last write that completed left %3.")
                    .arg(entry.key(), Shown(held), Shown(Read(entry.value()))));
    }
}

QString Disk::Report() const {
    if (!_watch)
        return "disk: not small here";
    return QString("disk: filled %1 times, a kill cut %2 writes short").arg(_fills).arg(_cuts);
}

bool Disk::hasJustWritten() const {
    return _watch && _phone->machine.clock.seconds() - _lastWrites.seenAt < LatelyWritten;
}

void Disk::_Settle() {
    std::vector<FileEvent> events = _watch->Take();
    if (events.empty())
        return;
    if (touched) {
        QStringList names;
        for (const FileEvent& event : events)
            if (!names.contains(event.name))
                names << event.name;
        for (const QString& name : names)
            touched(name);
        _watch->Take(); // what they did is part of what is left
    }
    _lastWrites = {.before = std::move(_files), .events = std::move(events), .seenAt = _phone->machine.clock.seconds()};
    _files = _watch->Read();
    _KeepSettings(_files);
}

void Disk::_KeepSettings(const Files& files) {
    if (!files.contains(SettingsFile)) {
        _settings = {};
        return;
    }
    const QByteArray& bytes = files.at(SettingsFile);
    if (const auto settings = SettingsIn(bytes)) {
        _settings = *settings;
        return;
    }
    _phone->Fail(QString("The settings file holds no settings, but %1 bytes: \"%2\". The last write that completed "
                         "left %3 settings.")
                     .arg(bytes.size())
                     .arg(QString::fromUtf8(bytes.left(40)))
                     .arg(_settings.size()));
}

void Disk::_CutLastWrites() {
    const std::vector<FileEvent>& events = _lastWrites.events;
    const std::size_t count = _dice.Below(qsizetype(events.size()) + 1);
    const double share = _dice.Between(0, 1);
    const Files left = LeftByKill(_lastWrites.before, events, _files, count, share);
    ++_cuts;
    _Note(QString("disk: the kill came %1 changes into %2, with %3% of a file written")
              .arg(count)
              .arg(events.size())
              .arg(int(share * 100)));
    _Lay(left);
    _watch->Take(); // the changes are the kill's, not the app's
    _files = left;
    _KeepSettings(_files);
}

/// Makes the folder hold these files alone, though its disk be full.
void Disk::_Lay(const Files& files) {
    if (_isPhoneFull)
        _phoneDisk->Free();
    for (const auto& [name, bytes] : _watch->Read()) {
        if (!files.contains(name))
            QFile::remove(_FolderPath(name));
    }
    for (const auto& [name, bytes] : files) {
        QFile file(_FolderPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot lay down " + name.toStdString() + " as a kill would have left it");
    }
    if (_isPhoneFull)
        _phoneDisk->Fill(_bytesLeft);
}

void Disk::_Note(const QString& step) const {
    diary::Note(_phone->machine.clock, step);
}

QString Disk::_FolderPath(const QString& name) const {
    return QDir(_phoneDisk->path()).filePath(name);
}

} // namespace soak
