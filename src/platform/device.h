#pragma once

#include "platform/clock.h"
#include "platform/dispatcher.h"
#include "platform/http.h"
#include "platform/profile.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace platform {

/// The machine as one run of the app sees it. A test builds it from stand-ins.
struct Device {
    Device(DeviceProfile deviceProfile, const Clock& deviceClock, HttpTransport& transport, System& deviceSystem)
        : profile(std::move(deviceProfile)), clock(deviceClock), system(deviceSystem),
          settings(profile.persistentDataPath), dispatcher(clock), http(dispatcher, transport) {}

    DeviceProfile profile;
    const Clock& clock;
    System& system;
    Settings settings;
    Dispatcher dispatcher;
    Http http;
};

} // namespace platform
