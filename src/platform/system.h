#pragma once

#include "platform/camera.h"

#include <QString>

#include <functional>

namespace platform {

enum class Permission { Granted, Refused, RefusedForGood };

/// What the app asks of the operating system's own interface.
class System {
public:
    virtual ~System() = default;

    /// Hands the address to the program that handles its scheme.
    virtual void OpenUrl(const QString& url) = 0;
    /// Shows the place where the user can give the app its permissions.
    virtual void OpenAppSettings() = 0;
    /// Answers, now or later on the main thread, whether the app may use the camera.
    virtual void RequestCameraPermission(std::function<void(Permission)> answer) = 0;
    virtual std::unique_ptr<Camera> OpenCamera() = 0;
};

/// A desktop has no permission prompts: whoever can open the camera may use it.
class DesktopSystem final : public System {
public:
    void OpenUrl(const QString& url) override;
    void OpenAppSettings() override;
    void RequestCameraPermission(std::function<void(Permission)> answer) override { answer(Permission::Granted); }
    std::unique_ptr<Camera> OpenCamera() override;

    /// When set, it is asked each time the camera opens, and the camera sees that picture instead of the world.
    std::function<QImage()> cameraPicture;
};

} // namespace platform
