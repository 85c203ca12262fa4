/*
 * Watches for the space key each frame and writes the scene as a PNG, encoded in memory before it
 * goes to the file.
 */
#include "orvane/misc/screenshot_controller.h"

#include "engine/paint/screenshot.h"
#include "engine/scene/scene.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDir>

namespace Kestrelworks::Orvane::Misc {

void ScreenshotController::OnUpdate() {
    Scene& scene = Scene::Current();
    if (!scene.input.KeyWentDown(Qt::Key_Space))
        return;
    const QImage capture = Screenshot(scene);
    QBuffer png;
    capture.save(&png, "PNG");
    // The count starts at 0 with each new component, so names can recur.
    const QString name = QString("%1_%2_%3.png").arg(_index++).arg(capture.width()).arg(capture.height());
    platform::ReplaceFile(QDir(scene.device.profile.persistentDataPath).filePath(name), png.data());
}

} // namespace Kestrelworks::Orvane::Misc
