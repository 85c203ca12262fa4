#include "bench/motions.h"

#include "screens/basket/basket_controller.h"
#include "screens/home/home_controller.h"
#include "widgets/scroll_rect_interceptor.h"

namespace {

constexpr Vector2 ScreenCentre{375, 750};
constexpr float FlickLength = 600;
constexpr double CoastSeconds = 0.25;
constexpr double LeastScrollSeconds = 6;
constexpr float NearEnd = 0.001f;
constexpr int Rounds = 2;

QPointF PlaceOf(const SceneObject& object) {
    return object.rect.toCanvas().map(QPointF());
}

/// Of those of the three screens that are being shown.
std::vector<QPointF> PlacesOfScreens() {
    const ViewControllerExtension& root = Root();
    std::vector<QPointF> places;
    for (const Ref<OverlayScreen>& screen : {root.menuController, root.menuFoodController})
        if (screen)
            places.push_back(PlaceOf(screen->object().GetInChildren<ScrollRectInterceptor>()->object()));
    const auto& basket = dynamic_cast<const BasketController&>(*root.basketController);
    if (const SceneObject& receipt = basket.fullScreenGameObjectController->object(); receipt.activeInHierarchy())
        places.push_back(PlaceOf(receipt));
    return places;
}

void VisitScreens(BenchPhone& phone) {
    for (const char* label : {"Közbaşı Dürüm Evi", "Adana Dürüm", "Sepete ekle", "Sepetim", "Siparişi tamamla"})
        phone.Tap(label);
    phone.Locate("Siparişi gönder");
    // The receipt, the basket and the menu.
    for (int level = 0; level < 3; ++level)
        phone.PressBack();
    phone.WaitUntilIdle();
}

} // namespace

Timings ScrollHome(BenchPhone& phone, int restaurants) {
    const SceneObject& cards = *HomeController::Instance->restaurantsContainer;
    if (std::ssize(cards.GetAllInChildren<RestaurantCard>()) != restaurants)
        phone.Fail("The home page does not list every restaurant.");
    ScrollView& list = *cards.GetInParents<ScrollView>();

    const auto places = [&] { return std::vector{PlaceOf(cards)}; };
    const auto flickTo = [&](float position) {
        const float direction = position < list.normalizedPosition() ? 1 : -1;
        const auto hasArrived = [&] {
            phone.Flick(ScreenCentre - Vector2{0, direction * FlickLength / 2}, {0, direction * FlickLength});
            phone.Wait(CoastSeconds);
            return direction * (list.normalizedPosition() - position) < NearEnd;
        };
        phone.WaitUntil(hasArrived, "the end of the list");
    };
    const Timings frames = phone.TimeMovement(places, [&] {
        const double start = phone.scene().time();
        for (float end = 0; phone.scene().time() - start < LeastScrollSeconds; end = 1 - end)
            flickTo(end);
    });
    list.SetNormalizedPosition(1);
    return frames;
}

Timings SlideScreens(BenchPhone& phone) {
    return phone.TimeMovement(PlacesOfScreens, [&] {
        for (int round = 0; round < Rounds; ++round)
            VisitScreens(phone);
    });
}
