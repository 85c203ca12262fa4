#include "app/app.h"

#include "app/main_scene.h"
#include "local_backend/demo/demo_catalogue.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <stdexcept>

namespace {

// Height over width. A window of another shape gets bars.
constexpr double SquattestShape = 16.0 / 9;
constexpr double TallestShape = 2.4;

void PrepareDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder) || !QTemporaryFile(folder + "/probe").open())
        throw std::runtime_error(
            QString("cannot write in the data folder \"%1\"; choose another with --data").arg(folder).toStdString());
}

platform::DeviceProfile Profile(const Options& options) {
    PrepareDataFolder(options.dataFolder);
    platform::DeviceProfile profile = platform::DesktopProfile(options.dataFolder);
    const int width = options.windowSize.width();
    profile.screen = {width,
                      std::clamp(options.windowSize.height(), int(width * SquattestShape), int(width * TallestShape))};
    return profile;
}

std::unique_ptr<local_backend::Server> StartLocalBackend(const Options& options) {
    if (options.backend)
        return nullptr;
    return std::make_unique<local_backend::Server>(
        local_backend::Options{.dataFolder = options.dataFolder + "/backend"}, local_backend::DemoCatalogue);
}

} // namespace

App::App(const Options& options)
    : _device(Profile(options), _clock, _transport, _system), _server(StartLocalBackend(options)),
      _client(_device, _server ? cloud::BackendSettings::FromJson(_server->settingsFile()).value() : *options.backend),
      _scene(_device), _window(_scene, "Tavrin", options.windowSize) {
    _scene.canvas().AddChild("App", [this](engine::SceneObject& object) { BuildMainScene(object, _client); });
}
