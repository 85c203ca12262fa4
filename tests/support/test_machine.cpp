/*
 * Stands in for the phone's hardware and system: a camera that shows what the test holds before
 * it, a network that is down until a server is set, and folders for the app's files.
 */
#include "support/test_machine.h"

#include <QDir>

namespace {

// Reads the view and the fault afresh at each call, so a test can change them while the camera is
// open.
class TestCamera final : public platform::Camera {
public:
    explicit TestCamera(TestSystem& system) : _system(system) { ++_system.camerasRunning; }
    ~TestCamera() override { --_system.camerasRunning; }

    QImage frame() override { return _system.cameraView; }
    Fault fault() const override { return _system.cameraFault; }

private:
    TestSystem& _system;
};

} // namespace

std::unique_ptr<platform::Camera> TestSystem::OpenCamera() {
    return std::make_unique<TestCamera>(*this);
}

void TestTransport::Send(const platform::HttpRequest& request, platform::HttpCompletion answer) {
    if (server)
        server(request, std::move(answer));
    else
        answer({.error = "The network is down."});
}

// The paths build on `folder`, which is declared before `profile` and so exists by then.
TestMachine::TestMachine()
    : profile{.screen = {750, 1500},
              .isMobile = true,
              .culture = QLocale("tr_TR"),
              .identifier = "test-device",
              .persistentDataPath = folder.filePath("data"),
              .streamingAssetsPath = folder.filePath("streaming")} {
    QDir().mkpath(profile.persistentDataPath);
    QDir().mkpath(profile.streamingAssetsPath);
}

std::unique_ptr<platform::Device> TestMachine::Boot() {
    return std::make_unique<platform::Device>(profile, clock, transport, system);
}
