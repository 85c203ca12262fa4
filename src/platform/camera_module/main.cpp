// The machine's camera, through Qt Multimedia. `OpenDeviceCamera` loads this module.

#include "platform/camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDebug>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cstdlib>

namespace {

/// Enough for a code held in the hand, and cheap to convert.
constexpr int WantedWidth = 960;

QCameraDevice RearOrDefault() {
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    return rear != devices.end() ? *rear : QMediaDevices::defaultVideoInput();
}

QCameraFormat ModestFormat(const QCameraDevice& device) {
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto nearest = std::ranges::min_element(formats, {}, [](const QCameraFormat& format) {
        return std::pair(std::abs(format.resolution().width() - WantedWidth), -format.maxFrameRate());
    });
    return nearest != formats.end() ? *nearest : QCameraFormat();
}

class DeviceCamera final : public platform::Camera {
public:
    DeviceCamera() : _camera(RearOrDefault()) {
        if (_camera.cameraDevice().isNull())
            return;
        QObject::connect(&_camera, &QCamera::errorOccurred, &_camera,
                         [](QCamera::Error, const QString& why) { qWarning().noquote() << "Camera:" << why; });
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink,
                         [this](const QVideoFrame& frame) { _unconverted = frame; });
        _camera.setCameraFormat(ModestFormat(_camera.cameraDevice()));
        _session.setCamera(&_camera);
        _session.setVideoSink(&_sink);
        _camera.start();
    }

    ~DeviceCamera() override { _camera.stop(); }

    QImage frame() override {
        if (_unconverted.isValid())
            _frame = std::exchange(_unconverted, {}).toImage().convertToFormat(QImage::Format_RGB32);
        return _frame;
    }

    Fault fault() const override {
        return _camera.cameraDevice().isNull() || _camera.error() != QCamera::NoError ? Fault::Missing : Fault::None;
    }

private:
    QCamera _camera;
    QVideoSink _sink;
    QMediaCaptureSession _session;
    QVideoFrame _unconverted;
    QImage _frame;
};

} // namespace

extern "C" platform::Camera* NewDeviceCamera() {
    // This back end opens the device itself. The other needs GStreamer plug-ins that Qt's packages do not bring.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new DeviceCamera;
}
