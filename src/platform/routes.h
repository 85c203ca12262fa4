#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The kernel's IPv4 routes, as it prints them; empty where it does not.
QByteArray RouteTable();

/// The address of the table's first gateway that is not on the loopback interface; empty when there is none.
QString FirstGateway(const QByteArray& routeTable);

} // namespace platform
