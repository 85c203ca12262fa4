#pragma once

#include <QImage>

#include <memory>

namespace platform {

/// A camera that runs for as long as this object lives. Main thread only.
class Camera {
public:
    enum class Fault {
        None,
        Missing,   ///< there is no camera, or it has stopped working
        NoPicture, ///< what was to be shown in its place is no picture
    };

    virtual ~Camera() = default;

    /// The newest frame; null until the first one.
    virtual QImage frame() = 0;
    /// A camera with a fault stays without frames.
    virtual Fault fault() const = 0;
};

/// Starts the machine's camera: the rear one, where there is a choice.
std::unique_ptr<Camera> OpenDeviceCamera();
/// A camera that sees this picture and nothing else.
std::unique_ptr<Camera> OpenStillCamera(const QImage& picture);

} // namespace platform
