#pragma once

#include "soak/backend_disk.h"
#include "soak/dice.h"
#include "soak/folder_watch.h"
#include "support/small_disk.h"

#include <QJsonObject>

namespace soak {

/// The phone's data folder on a small disk of its own, and the backend's on another, that fill up and are freed while
/// the app writes; and the kill that comes in the middle of a write. It keeps what the settings held after the last
/// write that completed, and fails the phone when they are damaged, or when a restart loses any of them.
class Disk {
public:
    /// From now on the phone's data lives on its small disk. Before any other watcher wraps the backend's handler.
    /// Its dice are its own, so that the rest of a run goes as it would on a sound disk until the disk makes a
    /// difference.
    Disk(AppPhone& phone, quint32 seed, BackendDisk& backend);

    /// Whether the system gives small disks; without them the soak fills none.
    bool isSmall() const { return _watch.has_value(); }
    /// Whether `Stir` may fill the disks. A test of another detector turns it off, so that only its fault shows.
    bool fills = true;
    /// Between two acts of the customer: now and then fills one of the disks, or frees it.
    void Stir();
    void Free();
    bool isPhoneFull() const { return _isPhoneFull; }
    /// Whether the phone's disk has been full since this run of the app began.
    bool wasPhoneFull() const { return _wasPhoneFull; }
    /// Whether the backend's disk has been full since this run of the app began.
    bool wasBackendFull() const { return _wasBackendFull; }

    /// Between two frames.
    void Check();
    /// Once the app has been closed, or killed: a kill may fall in the middle of the last files written.
    void OnClosed(bool isKilled);
    /// Just before a new run of the app reads its settings.
    void BeforeLaunch();
    /// Once it has read them, and before its first frame.
    void OnLaunch();

    /// Sees each name in the phone's data folder that the app has written to, created or removed, soon after.
    std::function<void(const QString& name)> touched;
    /// How often each disk was filled, and the writes cut short by a kill.
    QString Report() const;

private:
    /// The changes since the last call, and what they left.
    void _Settle();
    void _KeepSettings(const Files& files);
    void _CutLastWrites();
    void _Lay(const Files& files);
    void _FreePhone();
    void _Note(const QString& step) const;
    QString _FolderPath(const QString& name) const;

    AppPhone& _phone;
    Dice _dice;
    BackendDisk& _backend;
    std::optional<SmallDisk> _phoneDisk; ///< none where the system gives no small disks
    std::optional<FolderWatch> _watch;
    Files _files; ///< the phone's data folder as the last changes left it
    struct {
        Files before;
        std::vector<FileEvent> events;
        int changesBefore = 0;  ///< that the app had asked the backend for when they were seen
    } _lastWrites;              ///< the latest changes to the files
    QJsonObject _settings;      ///< as the last write that completed left them
    QByteArray _closedSettings; ///< the file's bytes when the app last closed
    bool _hasLaunched = false;
    bool _isLaunchSound = false; ///< the app finds the settings file as it left it
    bool _isPhoneFull = false;
    bool _wasPhoneFull = false;
    qint64 _bytesLeft = 0; ///< by the filling
    bool _wasBackendFull = false;
    int _phoneFills = 0;
    int _backendFills = 0;
    int _cuts = 0;
};

} // namespace soak
