#include "orvane/animators/image_sequence.h"

#include "engine/scene/scene.h"
#include "orvane/controllers/io_controller.h"
#include "orvane/utilities/string_helper.h"

#include <limits>

namespace Kestrelworks::Orvane::Animators {

QString ImageSequence::realPath() const {
    const QString root = useStreamingAssets ? CurrentDevice().profile.streamingAssetsPath + '/' : QString();
    const QString platform = usePlatformName ? IOController::PlatformFolder() : QString();
    return platform.isEmpty() ? root + path : root + path + '/' + platform;
}

float ImageSequence::realFrameRate() const {
    return frameRate > 0 ? 1 / frameRate : std::numeric_limits<float>::infinity();
}

QString ImageSequence::FrameName(int index) const {
    return prefix + StringHelper::AddPrefix(QString::number(index + initialFrameIndex), "0", suffixLength);
}

QString ImageSequence::BundleName(int index) const {
    return fileCount > 0 ? realName() + QString::number((index + initialFrameIndex) / fileCount) : QString();
}

} // namespace Kestrelworks::Orvane::Animators
