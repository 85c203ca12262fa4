/*
 * Renders the phone's scene, writes the picture into the screenshots folder as a PNG and returns
 * it, failing when the folder or file cannot be made.
 */
#include "engine/paint/screenshot.h"
#include "support/phone.h"

#include <QDir>

QImage Phone::Screenshot(const QString& name) {
    const QImage picture = engine::Screenshot(*_scene);
    const QDir folder(TAVRIN_SCREENS_FOLDER);
    // PNG is lossless, so this quality only trades file size for speed: a higher number compresses
    // less and saves faster.
    constexpr int quickCompression = 85;
    if (!folder.mkpath(".") || !picture.save(folder.filePath(name + ".png"), "PNG", quickCompression))
        Fail("Cannot save the screenshot " + name);
    return picture;
}
