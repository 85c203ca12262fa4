#include "platform/camera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QPainter>

namespace platform {
namespace {

constexpr QSize LargestFrame{1280, 1280};

class StillCamera final : public Camera {
public:
    explicit StillCamera(QImage picture) : _picture(std::move(picture)) {}
    explicit StillCamera(Fault fault) : _fault(fault) {}

    QImage frame() override { return _picture; }
    Fault fault() const override { return _fault; }

private:
    QImage _picture;
    Fault _fault = Fault::None;
};

} // namespace

// Qt Multimedia brings dozens of libraries with it, so it lives in a module that only a scan loads.
std::unique_ptr<Camera> OpenDeviceCamera() {
    QLibrary module(QCoreApplication::applicationDirPath() + "/tavrin-camera");
    if (const QFunctionPointer create = module.resolve("NewDeviceCamera"))
        return std::unique_ptr<Camera>(reinterpret_cast<Camera* (*)()>(create)());
    qWarning().noquote() << module.errorString();
    return std::make_unique<StillCamera>(Camera::Fault::Missing);
}

std::unique_ptr<Camera> OpenStillCamera(const QImage& picture) {
    if (picture.isNull())
        return std::make_unique<StillCamera>(Camera::Fault::NoPicture);

    // On white, as if printed: a code that is black on nothing would be black on black.
    QImage frame(picture.size().scaled(picture.size().boundedTo(LargestFrame), Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter(&frame).drawImage(0, 0, picture.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return std::make_unique<StillCamera>(std::move(frame));
}

} // namespace platform
