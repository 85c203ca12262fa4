#pragma once

#include <QString>

#include <functional>

namespace platform {

/// What the app asks of the operating system's own interface.
class System {
public:
    virtual ~System() = default;

    /// Hands the address to the program that handles its scheme.
    virtual void OpenUrl(const QString& url) = 0;
    /// Shows the place where the user can give the app its permissions.
    virtual void OpenAppSettings() = 0;
    /// Answers, now or later on the main thread, whether the app may use the camera.
    virtual void RequestCameraPermission(std::function<void(bool granted)> answer) = 0;
};

/// A desktop has no permission prompts: whoever can open the camera may use it.
class DesktopSystem final : public System {
public:
    void OpenUrl(const QString& url) override;
    void OpenAppSettings() override;
    void RequestCameraPermission(std::function<void(bool granted)> answer) override { answer(true); }
};

} // namespace platform
