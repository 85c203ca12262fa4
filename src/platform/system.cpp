/*
 * Serves the app's requests on a desktop through Qt's desktop services, and opens either the
 * device camera or one that shows a still picture.
 */
#include "platform/system.h"

#include "platform/guarded.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopSystem::OpenUrl(const QString& url) {
    if (!QDesktopServices::openUrl(QUrl(url)))
        qWarning().noquote() << "No program on this machine opens" << url;
}

void DesktopSystem::OpenAppSettings() {
    qInfo("This machine keeps no permissions for each app. Check that your user may open the camera.");
}

std::unique_ptr<Camera> DesktopSystem::OpenCamera() {
    if (!cameraPicture)
        return OpenDeviceCamera();
    QImage picture;
    // `picture` starts null, and a null image from the callback is handed on as it is.
    Guarded([&] { picture = cameraPicture(); });
    return OpenStillCamera(picture);
}

} // namespace platform
