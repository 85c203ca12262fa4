#pragma once

#include "model/menu.h"
#include "orvane/orvane.h"

// Pictures of the file storage. Each comes from memory, the device or the backend, or else its placeholder shows.
// An `AspectRatioFitter` on the image's object takes the picture's shape.

// These load in the background. Meanwhile input is blocked and the picture has a share of `waitCounter`. One whose
// object is inactive, or is deactivated, holds neither, and loads when the object is active again.
void ShowLogo(Image& image, const QString& restaurantCode);
void ShowBanner(Image& image, const QString& restaurantCode);
/// For an entry of the selected restaurant's menu.
void ShowFood(Image& image, const MenuItem& menuItem);

/// Ends when the logo shows, and holds nothing.
Routine LoadLogo(Ref<Image> image, QString restaurantCode);

Sprite LogoPlaceholder();
