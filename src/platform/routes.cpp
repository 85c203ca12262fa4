#include "platform/routes.h"

#include "platform/files.h"

#include <QHostAddress>
#include <QtEndian>

namespace platform {

QByteArray RouteTable() {
    return ReadFile("/proc/net/route").value_or(QByteArray());
}

QString FirstGateway(const QByteArray& routeTable) {
    for (const QByteArray& route : routeTable.split('\n')) {
        // Interface, destination, gateway, and more. An address is its bytes in network order, printed as one number.
        const QByteArrayList columns = route.split('\t');
        if (const quint32 gateway = columns.value(2).toUInt(nullptr, 16); gateway != 0 && columns.first() != "lo")
            return QHostAddress(qFromBigEndian(gateway)).toString();
    }
    return {};
}

} // namespace platform
