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
    QHash<QString, Sprite> AppState::* cache = nullptr;
};

Sprite Placeholder(const QString& name) {
    return Scene::Current().resources.LoadSprite("Images/Sprites/Placeholders/" + name);
}

Wanted Logo(const QString& restaurantCode) {
    return {CacheType::LOGO, LogoPath(restaurantCode), restaurantCode, "Logo", &AppState::logos};
}

Routine Load(Ref<Image> image, Wanted wanted) {
    Sprite sprite = wanted.cache ? (Root().*wanted.cache).value(wanted.code) : Sprite();
    if (!sprite) {
        image->sprite = {};
        co_await WWWController::Instance->Set(wanted.cacheType, wanted.path, wanted.code);
        sprite = WWWController::Instance->GetSprite(wanted.path);
        if (!sprite)
            sprite = Placeholder(wanted.placeholder);
        else if (wanted.cache)
            (Root().*wanted.cache).insert(wanted.code, sprite);
    }
    ImageHelper::SetSprite(*image, sprite, true);
}

/// Sees to it that the image on its object gets its picture, however often the object is switched off meanwhile.
class RemotePicture final : public Component {
public:
    void Show(Image& image, Wanted wanted) {
        StopAllRoutines();
        _image = image;
        _wanted = std::move(wanted);
        OnEnable();
    }

private:
    void OnEnable() override {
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

void ShowLogo(Image& image, const QString& restaurantCode) {
    Show(image, Logo(restaurantCode));
}

void ShowBanner(Image& image, const QString& restaurantCode) {
    Show(image, {CacheType::BANNER, BannerPath(restaurantCode), restaurantCode, "Banner", &AppState::banners});
}

void ShowFood(Image& image, const MenuItem& menuItem) {
    Show(image, {CacheType::FOOD, FoodPath(Root().selectedRestaurantCode, menuItem), menuItem.foodCode,
                 NeedsPNG(menuItem) ? "Food" : "Banner"});
}

Routine LoadLogo(Ref<Image> image, QString restaurantCode) {
    return Load(std::move(image), Logo(restaurantCode));
}

Sprite LogoPlaceholder() {
    return Placeholder("Logo");
}
