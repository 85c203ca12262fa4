#pragma once

#include "engine/ui/image.h"
#include "orvane/namespaces.h"

#include <QByteArray>
#include <QString>

namespace Kestrelworks::Orvane::Utilities::ImageHelper {

/// The picture in a download's bytes; empty when they are none.
Sprite GetSprite(const QByteArray& download);

void SetSprite(Image& image, const Sprite& sprite, bool setAspectRatio = false);
void SetSprite(Image& image, const QString& path, bool setAspectRatio = false);
void SetTexture(RawImage& rawImage, const QImage& texture, bool setAspectRatio = false);
void SetTexture(RawImage& rawImage, const QString& path, bool setAspectRatio = false);

// Give the picture's shape to the object's `AspectRatioFitter`. They do nothing without a fitter or a picture.
void SetAspectRatio(Image& image);
void SetAspectRatio(RawImage& rawImage);

} // namespace Kestrelworks::Orvane::Utilities::ImageHelper
