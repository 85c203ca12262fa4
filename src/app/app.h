#pragma once

#include "app/options.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/network_transport.h"

/// One run of the program: the real device, the scene on it, and the window that shows it.
class App {
public:
    explicit App(const Options& options);

    void Run() { _window.Run(); }

private:
    platform::SystemClock _clock;
    platform::NetworkTransport _transport;
    platform::DesktopSystem _system;
    platform::Device _device;
    engine::Scene _scene;
    engine::Window _window;
};
