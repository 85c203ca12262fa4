#include "orvane/controllers/network_controller.h"

#include "platform/routes.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

// Within the class, the enumeration's own name is that of the static.
using Status = NetworkStatus;

bool HasStatus() {
    return *NetworkController::NetworkStatus != Status::NULL_;
}

} // namespace

SceneStatic<Status> NetworkController::NetworkStatus;

QString NetworkController::GatewayAddress() {
    return platform::FirstGateway(platform::RouteTable());
}

void NetworkController::InternetConnectionChanged(const QString& status) {
    if (!monitorRouterOnly)
        return;
    if (status == "true")
        _SetNetworkStatus(Status::WIFI);
    else if (status == "false")
        _SetNetworkStatus(_IsOnLocalNetwork() ? Status::WIFI : Status::NULL_);
}

Routine NetworkController::_Setup() {
    co_await Singleton::_Setup();
    co_await Until(HasStatus);
}

void NetworkController::_Reset() {
    NetworkStatus = Status::NULL_;
    _monitor.Stop();
    _monitor = StartRoutine(_Monitor());
}

bool NetworkController::_IsOnLocalNetwork() const {
    return reachability() == platform::Reachability::LocalNetwork;
}

Routine NetworkController::_Monitor() {
    for (bool wasLinked = false;;) {
        co_await NextFrame;
        if (monitorRouterOnly && _IsOnLocalNetwork() != wasLinked) {
            wasLinked = !wasLinked;
            InternetConnectionChanged(wasLinked ? "true" : "false");
        }
        co_await Seconds(pingDuration);
    }
}

void NetworkController::_SetNetworkStatus(Status current) {
    const Status previous = std::exchange(*NetworkStatus, current);
    if (previous != current)
        onNetworkStatusChanged.Invoke(previous, current);
}

} // namespace Kestrelworks::Orvane::Controllers
