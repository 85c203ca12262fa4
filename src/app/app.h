#pragma once

#include "app/options.h"
#include "app/phone_folder.h"
#include "cloud/client.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "local_backend/server/server.h"
#include "platform/device.h"
#include "platform/network_transport.h"

#include <memory>

/// One run of the program: the real device, the backend, the scene, and the window that shows it.
class App {
public:
    /// Throws std::runtime_error, with a line fit to show, when another run holds the data folder or the local backend
    /// cannot listen. Data that cannot be used is told in the window.
    explicit App(const Options& options);

    void Run() { _window.Run(); }

private:
    PhoneFolder _folder;
    platform::SystemClock _clock;
    platform::NetworkTransport _transport;
    platform::DesktopSystem _system;
    platform::Device _device;
    std::unique_ptr<local_backend::Server> _server; ///< none when the options name another backend
    cloud::Client _client;
    engine::Scene _scene;
    engine::Window _window;
};
