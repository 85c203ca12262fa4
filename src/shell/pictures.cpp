/*
 * Puts restaurant and food pictures on images. The public functions describe a picture as a
 * `Wanted` and give it to the `RemotePicture` on the image's object, whose routine runs `Load`.
 * That looks in the root view's memory caches first, then asks `WWWController`, and falls back to
 * a placeholder.
 */
#include "shell/pictures.h"

#include "gateway/picture_paths.h"
#include "gateway/www_controller.h"
#include "shell/view_controller_extension.h"

namespace {

struct Wanted {
    CacheType cacheType;
    QString path;
    QString code; ///< of the restaurant or the food
    QString placeholder;
    std::optional<ImageType> imageType; ///< none for a picture that is not kept in memory
};

auto& CacheOf(auto& state, ImageType imageType) {
    return imageType == ImageType::LOGO ? state.logos : state.banners;
}

Sprite Placeholder(const QString& name) {
    return Scene::Current().resources.LoadSprite("Images/Sprites/Placeholders/" + name);
}

Wanted Logo(const QString& restaurantCode) {
    return {CacheType::LOGO, LogoPath(restaurantCode), restaurantCode, "Logo", ImageType::LOGO};
}

Routine Load(Ref<Image> image, Wanted wanted) {
    if (wanted.imageType)
        Root().ShareImage(wanted.code, *image, *wanted.imageType, true);
    else
        image->sprite = {};
    // Both branches above clear the image on a miss, so a sprite still set here is a hit and not a
    // leftover.
    if (image->sprite())
        co_return;

    co_await WWWController::Instance->Set(wanted.cacheType, wanted.path, wanted.code);
    const Sprite sprite = WWWController::Instance->GetSprite(wanted.path);
    // Only a real sprite is cached, never the placeholder, so a failed load is tried again the
    // next time.
    if (sprite && wanted.imageType)
        CacheOf(Root(), *wanted.imageType).insert(wanted.code, sprite);
    ImageHelper::SetSprite(*image, sprite ? sprite : Placeholder(wanted.placeholder), true);
}

/// Sees to it that the image on its object gets its picture, however often the object is switched off meanwhile.
class RemotePicture final : public Component {
public:
    void Show(Image& image, Wanted wanted) {
        // An earlier routine that is still loading would otherwise finish later and put its
        // picture over this one.
        StopAllRoutines();
        _image = image;
        _wanted = std::move(wanted);
        OnEnable();
    }

private:
    void OnEnable() override {
        // `_wanted` is emptied only when `Load` has finished, so a load that was cut off starts
        // again here, and a finished one does not.
        if (_wanted)
            StartRoutine(_Show());
    }

    Routine _Show() {
        const InputLock lock;
        const WaitShare share(Root());
        co_await Load(_image, *_wanted);
        _wanted.reset();
    }

    Ref<Image> _image;
    std::optional<Wanted> _wanted;
};

void Show(Image& image, Wanted wanted) {
    image.object().GetOrAdd<RemotePicture>().Show(image, std::move(wanted));
}

} // namespace

void ViewControllerExtension::ShareImage(const QString& code, Image& image, ImageType imageType,
                                         bool setAspectRatioFitter) const {
    // A code that is not cached gives a null sprite, which clears the image and leaves the aspect
    // fitter unused.
    const Sprite sprite = CacheOf(*this, imageType).value(code);
    ImageHelper::SetSprite(image, sprite, sprite && setAspectRatioFitter);
}

void ShowLogo(Image& image, const QString& restaurantCode) {
    Show(image, Logo(restaurantCode));
}

void ShowBanner(Image& image, const QString& restaurantCode) {
    Show(image, {CacheType::BANNER, BannerPath(restaurantCode), restaurantCode, "Banner", ImageType::BANNER});
}

void ShowFood(Image& image, const MenuItem& menuItem) {
    // No image type is given, so a food picture bypasses the memory caches.
    Show(image, {CacheType::FOOD, FoodPath(Root().selectedRestaurantCode, menuItem), menuItem.foodCode,
                 NeedsPNG(menuItem) ? "Food" : "Banner"});
}

Routine LoadLogo(Ref<Image> image, QString restaurantCode) {
    return Load(std::move(image), Logo(restaurantCode));
}

Sprite LogoPlaceholder() {
    return Placeholder("Logo");
}
