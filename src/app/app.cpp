#include "app/app.h"

#include "app/backend_fault.h"
#include "app/main_scene.h"
#include "local_backend/demo/demo_catalogue.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// Height over width. A window of another shape gets bars.
constexpr double SquattestShape = 16.0 / 9;
constexpr double TallestShape = 2.4;

platform::DeviceProfile Profile(const Options& options, const PhoneFolder& folder) {
    platform::DeviceProfile profile = platform::DesktopProfile(folder.path());
    const int width = options.windowSize.width();
    profile.screen = {width,
                      std::clamp(options.windowSize.height(), int(width * SquattestShape), int(width * TallestShape))};
    return profile;
}

QString BackendFolder(const Options& options) {
    return QFileInfo(options.dataFolder + "/backend").absoluteFilePath();
}

/// While the app's own folder cannot be used, the local backend is an empty one in memory that touches no file: the
/// app stays on its splash, and asks it nothing.
std::unique_ptr<local_backend::Server> StartLocalBackend(const Options& options, const PhoneFolder& folder) {
    if (options.backend)
        return nullptr;
    if (folder.fault())
        return std::make_unique<local_backend::Server>(local_backend::Options{});
    return std::make_unique<local_backend::Server>(local_backend::Options{.dataFolder = BackendFolder(options)},
                                                   local_backend::DemoCatalogue);
}

/// Says it on the terminal too, at once.
std::function<QString()> PhoneFault(const PhoneFolder& folder, const QString& dataFolder) {
    if (!folder.fault())
        return {};
    const QString named = QFileInfo(dataFolder).absoluteFilePath();
    std::fprintf(stderr, "tavrin: %s\n", qUtf8Printable(PhoneFaultLine(*folder.fault(), named)));
    return [fault = *folder.fault(), named] { return FaultNotice(fault, named); };
}

/// Says it on the terminal too, once.
std::function<QString()> BackendFault(const local_backend::Server* server, const QString& folder) {
    if (!server)
        return {};
    return [server, folder, isSaid = false]() mutable {
        const auto fault = server->fault();
        if (!fault)
            return QString();
        if (!std::exchange(isSaid, true))
            std::fprintf(stderr, "tavrin: %s\n", qUtf8Printable(FaultLine(*fault, folder)));
        return FaultNotice(*fault, folder);
    };
}

std::function<QString()> UnstoredFault(const local_backend::Server* server, const QString& folder) {
    if (!server)
        return {};
    return [server, folder] { return UnstoredNotice(server->fault(), folder); };
}

/// Empty for the machine's own camera.
std::function<QImage()> CameraPicture(const Options& options, local_backend::Server* server) {
    // A newcomer has no printed invitation at hand.
    if (options.camera.isEmpty() && server)
        return [server] { return server->InvitationPicture({local_backend::DemoInviterCode()}); };
    if (options.camera.isEmpty() || options.camera == Options::DeviceCamera)
        return {};
    return [file = options.camera] { return QImage(file); };
}

} // namespace

App::App(const Options& options)
    : _folder(options.dataFolder), _device(Profile(options, _folder), _clock, _transport, _system),
      _server(StartLocalBackend(options, _folder)),
      _client(_device, _server ? cloud::BackendSettings::FromJson(_server->settingsFile()).value() : *options.backend),
      _scene(_device), _window(_scene, "Tavrin", options.windowSize) {
    _system.cameraPicture = CameraPicture(options, _server.get());
    _scene.canvas().AddChild(
        "App", [this, fault = BackendFault(_server.get(), BackendFolder(options)),
                folderFault = PhoneFault(_folder, options.dataFolder),
                unstoredFault = UnstoredFault(_server.get(), BackendFolder(options))](engine::SceneObject& object) {
            BuildMainScene(object, _client, fault, folderFault, unstoredFault);
        });
}
