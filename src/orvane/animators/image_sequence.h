#pragma once

#include "orvane/namespaces.h"

#include <QImage>
#include <QString>

namespace Kestrelworks::Orvane::Animators {

/// Where the numbered frames of a flip-book lie, and how fast they turn.
struct ImageSequence {
    /// The frames come from bundle files rather than from resources.
    bool useAssetBundles = false;
    bool useStreamingAssets = false;
    bool usePlatformName = false;
    /// The folder of the frames, or of the bundle files.
    QString path;
    /// The bundle files are called "name_0", "name_1" and so on.
    QString name;
    int assetBundleCount = 0;
    int fileCount = 0; ///< frames in each bundle file
    int frameCount = 0;
    // A frame's name is the prefix and its number, padded with zeros to `suffixLength` digits.
    QString prefix;
    int suffixLength = 0;
    int initialFrameIndex = 0;
    QImage initialTexture; ///< shown after a backward run
    QImage finalTexture;   ///< shown after a forward run
    float frameRate = 60;

    QString realName() const { return name + '_'; }
    /// The folder of the bundle files.
    QString realPath() const;
    /// The seconds that a frame stays: for ever, unless `frameRate` is above 0.
    float realFrameRate() const;

    bool Contains(int index) const { return index >= 0 && index < frameCount; }
    QString FrameName(int index) const;
    /// The bundle that holds the frame; empty unless `fileCount` is above 0.
    QString BundleName(int index) const;
};

} // namespace Kestrelworks::Orvane::Animators
