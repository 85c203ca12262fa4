/*
 * Describes the desktop this runs on and judges its connection from the network interfaces. The
 * profile fills in locale, identifier and paths, and leaves the screen, inset and keyboard fields
 * at their defaults.
 */
#include "platform/profile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QNetworkInterface>
#include <QSysInfo>

namespace platform {

namespace {

QString MachineIdentifier() {
    QByteArray machine = QSysInfo::machineUniqueId();
    // Some systems report no unique id; the host name then stands in, so renaming such a machine
    // changes its identifier.
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // Hashed, because the machine's own identifier is not ours to spread.
    return QCryptographicHash::hash("tavrin:" + machine, QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace

DeviceProfile DesktopProfile(const QString& dataFolder) {
    return {.culture = QLocale::system(),
            .identifier = MachineIdentifier(),
            .persistentDataPath = QDir(dataFolder).absolutePath(),
            .streamingAssetsPath = QCoreApplication::applicationDirPath() + "/StreamingAssets"};
}

Reachability CurrentReachability() {
    auto best = Reachability::None;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        const auto flags = link.flags();
        if (!(flags & QNetworkInterface::IsRunning) || (flags & QNetworkInterface::IsLoopBack) ||
            link.addressEntries().isEmpty())
            continue;
        // The first ordinary link settles the answer, while a point-to-point one counts as Carrier
        // only if no ordinary link comes later in the list.
        if (!(flags & QNetworkInterface::IsPointToPoint))
            return Reachability::LocalNetwork;
        best = Reachability::Carrier;
    }
    return best;
}

} // namespace platform
