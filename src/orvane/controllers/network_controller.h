#pragma once

#include "orvane/controllers/main_controller.h"
#include "platform/profile.h"

#include <QString>

#include <functional>

namespace Kestrelworks::Orvane::Controllers {

enum class NetworkStatus { NULL_, NO_CONNECTION, WIFI, CELLULAR };

/// Raised with the previous status and the current one.
using OnNetworkStatusChanged = Event<NetworkStatus, NetworkStatus>;

/// Whether the device is on a network. It is not ready until a status has been reported, and it sends nothing itself.
class NetworkController final : public Singleton<NetworkController, MainController> {
public:
    /// Without it, reports are ignored.
    bool monitorRouterOnly = false;
    /// Seconds between two looks at the device's links.
    float pingDuration = 5;
    std::function<platform::Reachability()> reachability = platform::CurrentReachability;
    OnNetworkStatusChanged onNetworkStatusChanged;

    // Settings for an app that probes the network; the framework does not read them.
    bool isDummy = false;
    bool useLocalHost = false;
    int failLimit = 5;
    QString pingAddress;

    static SceneStatic<Controllers::NetworkStatus> NetworkStatus;

    /// The router's address; empty when there is none.
    static QString GatewayAddress();

    /// Takes a report on the connection, "true" or "false". The device's own are made whenever its links change.
    void InternetConnectionChanged(const QString& status);

private:
    Routine _Setup() override;
    void _Reset() override;

    bool _IsOnLocalNetwork() const;
    Routine _Monitor();
    void _SetNetworkStatus(Controllers::NetworkStatus current);

    RoutineHandle _monitor;
};

} // namespace Kestrelworks::Orvane::Controllers
