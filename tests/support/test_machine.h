#pragma once

#include "platform/device.h"
#include "support/test_clock.h"

#include <QStringList>
#include <QTemporaryDir>

/// Notes what the app asks of the operating system.
class TestSystem final : public platform::System {
public:
    void OpenUrl(const QString& url) override { openedUrls << url; }
    void OpenAppSettings() override { ++settingsOpened; }
    void RequestCameraPermission(std::function<void(platform::Permission)> answer) override {
        answer(cameraPermission);
    }
    std::unique_ptr<platform::Camera> OpenCamera() override;

    QStringList openedUrls;
    int settingsOpened = 0;
    platform::Permission cameraPermission = platform::Permission::Granted;
    platform::Camera::Fault cameraFault = platform::Camera::Fault::None;
    QImage cameraView; ///< what is held before the camera now
    int camerasRunning = 0;
};

/// Hands each request to `server`, which answers when it likes. Without one, the network is down.
class TestTransport final : public platform::HttpTransport {
public:
    void Send(const platform::HttpRequest& request, platform::HttpCompletion answer) override;
    void Drain(double) override {}

    std::function<void(const platform::HttpRequest&, platform::HttpCompletion)> server;
};

/// What outlasts a run of the app: the clock, the network, the system and a data folder of its own.
struct TestMachine {
    TestMachine();

    /// The device for one run.
    std::unique_ptr<platform::Device> Boot();

    QTemporaryDir folder;
    platform::DeviceProfile profile;
    TestClock clock;
    TestTransport transport;
    TestSystem system;
};
