#include "soak/disk.h"

#include "platform/files.h"
#include "platform/settings.h"
#include "soak/diary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <ranges>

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

Disk::Disk(AppPhone& phone, quint32 seed, BackendDisk& backend)
    : _phone(phone), _dice(~seed), _backend(backend), _phoneDisk(std::in_place, PhoneBytes) {
    backend.Serve(phone);
    if (!_phoneDisk->isReal()) {
        _phoneDisk.reset(); // its stand-in would limit every file of the process
        return;
    }
    phone.machine.profile.persistentDataPath = _phoneDisk->path();
    _watch.emplace(_phoneDisk->path());
}

void Disk::Stir() {
    if (!_watch || !fills || !_dice.Chance(0.01))
        return;
    const bool isPhone = _dice.Chance(0.5);
    // A full disk is freed sooner than it fills, so that it holds the customer up now and then and not half the run.
    if (!(isPhone ? _isPhoneFull : _backend.isFull()) && !_dice.Chance(0.3))
        return;
    if (isPhone) {
        if (_isPhoneFull)
            return _FreePhone();
        // With a little room left, a write gets part of the way.
        _bytesLeft = _dice.Pick({0, 0, 100, 5000});
        _Note(QString("disk: fill the phone's, but %1 bytes").arg(_bytesLeft));
        _phoneDisk->Fill(_bytesLeft);
        _isPhoneFull = _wasPhoneFull = true;
        ++_phoneFills;
    } else if (_backend.isFull()) {
        _Note("disk: free the backend's");
        _backend.Free();
    } else {
        const qint64 bytesLeft = _dice.Pick({0, 0, 2000, 40'000});
        _Note(QString("disk: fill the backend's, but %1 bytes").arg(bytesLeft));
        _backend.Fill(bytesLeft);
        _wasBackendFull = true;
        ++_backendFills;
    }
}

void Disk::Free() {
    if (_isPhoneFull)
        _FreePhone();
    _backend.Free();
}

void Disk::_FreePhone() {
    _isPhoneFull = false;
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
    // While the app has asked for no change since, the world is as a kill in the middle of those writes would have
    // left it.
    if (isKilled && !_lastWrites.events.empty() && _lastWrites.changesBefore == _backend.changesSent &&
        _dice.Chance(0.8))
        _CutLastWrites();
    _closedSettings = _files.contains(SettingsFile) ? _files.at(SettingsFile) : QByteArray();
}

void Disk::BeforeLaunch() {
    if (!_watch)
        return;
    if (!_hasLaunched)
        OnClosed(false); // what the phone was given before its first run
    // What changed while the app was closed, a file damaged among others, is not the app's to be cut by a kill: its
    // own writes begin from what it finds. Settings that still read are what it must keep; others it sets aside.
    _watch->Take();
    _files = _watch->Read();
    _lastWrites = {};
    const auto found = _files.find(SettingsFile);
    if (const auto settings = found == _files.end() ? std::optional(QJsonObject()) : SettingsIn(found->second))
        _settings = *settings;
    _wasBackendFull = _backend.isFull();
    _wasPhoneFull = _isPhoneFull;
    _backend.Forget();
    _isLaunchSound = platform::ReadFile(_FolderPath(SettingsFile)).value_or(QByteArray()) == _closedSettings;
    if (!_isLaunchSound)
        _Note("disk: the settings are not what the app left");
}

void Disk::OnLaunch() {
    _hasLaunched = true;
    if (!_watch || !_isLaunchSound)
        return;
    const platform::Settings& settings = _phone.device().settings;
    for (auto entry = _settings.begin(); entry != _settings.end(); ++entry) {
        const QJsonValue held = Held(settings, entry.key(), entry.value());
        if (held != Read(entry.value()))
            _phone.Fail(
                QString("After a restart the setting \"%1\" is %2, though the last write that completed left %3.")
                    .arg(entry.key(), Shown(held), Shown(Read(entry.value()))));
    }
}

QString Disk::Report() const {
    if (!_watch)
        return "disk: none small here";
    return QString("disk: the phone's full %1 times, the backend's %2 times (%3 of the app's requests met it, %4 "
                   "refused), %5 writes cut short by a kill")
        .arg(_phoneFills)
        .arg(_backendFills)
        .arg(_backend.metFull)
        .arg(_backend.refused)
        .arg(_cuts);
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
    _lastWrites = {.before = std::move(_files), .events = std::move(events), .changesBefore = _backend.changesSent};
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
    _phone.Fail(QString("The settings file holds no settings, but %1 bytes: \"%2\". The last write that completed "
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
    _lastWrites = {};
    _KeepSettings(_files);
}

/// Makes the folder hold these files alone, though its disk be full.
void Disk::_Lay(const Files& files) {
    if (_isPhoneFull)
        _phoneDisk->Free();
    const Files now = _watch->Read();
    for (const auto& name : now | std::views::keys) {
        if (!files.contains(name))
            QFile::remove(_FolderPath(name));
    }
    for (const auto& [name, bytes] : files) {
        if (now.contains(name) && now.at(name) == bytes)
            continue;
        QFile file(_FolderPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot lay down " + name.toStdString() + " as a kill would have left it");
    }
    if (_isPhoneFull)
        _phoneDisk->Fill(_bytesLeft);
}

void Disk::_Note(const QString& step) const {
    diary::Note(_phone.machine.clock, step);
}

QString Disk::_FolderPath(const QString& name) const {
    return QDir(_phoneDisk->path()).filePath(name);
}

} // namespace soak
