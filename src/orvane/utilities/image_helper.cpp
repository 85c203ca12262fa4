/*
 * Puts a picture on an image component and, on request, passes its width-to-height ratio to the
 * object's fitter. The path overloads load the picture from the resources and hand it to the
 * overloads that take one.
 */
#include "orvane/utilities/image_helper.h"

#include "engine/ui/layout.h"
#include "orvane/controllers/io_controller.h"

namespace Kestrelworks::Orvane::Utilities::ImageHelper {

namespace {

void FitTo(const SceneObject& object, QSize picture) {
    const Ref<AspectRatioFitter> fitter = object.Get<AspectRatioFitter>();
    // isEmpty is true if either side is 0 or less, which rules out a division by zero; 1920 by
    // 1080 gives about 1.78.
    if (fitter && !picture.isEmpty())
        fitter->aspectRatio = float(picture.width()) / float(picture.height());
}

} // namespace

Sprite GetSprite(const QByteArray& download) {
    return Sprite::FromBytes(download);
}

void SetSprite(Image& image, const Sprite& sprite, bool setAspectRatio) {
    image.sprite = sprite;
    // SetAspectRatio reads the sprite back from the image, so the assignment has to come first.
    if (setAspectRatio)
        SetAspectRatio(image);
}

void SetSprite(Image& image, const QString& path, bool setAspectRatio) {
    SetSprite(image, IOController::LoadFromResources<Sprite>(path), setAspectRatio);
}

void SetTexture(RawImage& rawImage, const QImage& texture, bool setAspectRatio) {
    rawImage.SetTexture(texture);
    if (setAspectRatio)
        SetAspectRatio(rawImage);
}

void SetTexture(RawImage& rawImage, const QString& path, bool setAspectRatio) {
    SetTexture(rawImage, IOController::LoadFromResources<QImage>(path), setAspectRatio);
}

void SetAspectRatio(Image& image) {
    if (image.sprite())
        FitTo(image.object(), image.sprite().size());
}

void SetAspectRatio(RawImage& rawImage) {
    FitTo(rawImage.object(), rawImage.texture().size());
}

} // namespace Kestrelworks::Orvane::Utilities::ImageHelper
