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

QJsonValue Held(const platform::Settings& settings, const QString& key, const QJsonValue& kind) {
    if (!settings.Has(key))
        return QJsonValue::Undefined;
    return kind.isString() ? QJsonValue(settings.GetString(key)) : QJsonValue(settings.GetInt(key));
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
    std::vector<FileEvent> events = _watch->Take();
    std::ranges::move(events, std::back_inserter(_events));
    if (isKilled && !_events.empty() && _dice.Chance(0.6))
        _CutLastWrites(std::exchange(_events, {}));
    _Settle();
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
        if (held != entry.value())
            _phone->Fail(
                QString("After a restart the setting \"%1\" is %2, though the last write that completed left %3.")
                    .arg(entry.key(), Shown(held), Shown(entry.value())));
    }
}

QString Disk::Report() const {
    if (!_watch)
        return "disk: not small here";
    return QString("disk: filled %1 times, a kill cut %2 writes short").arg(_fills).arg(_cuts);
}

void Disk::_Settle() {
    std::vector<FileEvent> events = _watch->Take();
    std::ranges::move(events, std::back_inserter(_events));
    if (_events.empty())
        return;
    if (touched) {
        QStringList names;
        for (const FileEvent& event : _events)
            if (!names.contains(event.name))
                names << event.name;
        for (const QString& name : names)
            touched(name);
        _watch->Take(); // what they did is part of what is left
    }
    _events.clear();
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

void Disk::_CutLastWrites(const std::vector<FileEvent>& events) {
    const std::size_t count = _dice.Below(qsizetype(events.size()) + 1);
    const double share = _dice.Between(0, 1);
    const Files left = CutShort(_files, events, _watch->Read(), count, share);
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
