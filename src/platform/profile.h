#pragma once

#include <QLocale>
#include <QSize>
#include <QString>

namespace platform {

enum class Reachability { None, Carrier, LocalNetwork };

/// What kind of device this is, and how it stands now. The window keeps it up to date.
struct DeviceProfile {
    QSize screen{450, 900}; ///< pixels
    int topInset = 0;       ///< pixels at the top that lie outside the safe area
    bool isMobile = false;
    bool isKeyboardVisible = false; ///< the on-screen keyboard
    QLocale culture;
    QString identifier; ///< the same at every start on one device
    QString persistentDataPath;
    QString streamingAssetsPath;
};

/// This machine, storing its data in `dataFolder`.
DeviceProfile DesktopProfile(const QString& dataFolder);

/// Judged by the network interfaces alone; nothing is sent.
Reachability CurrentReachability();

} // namespace platform
