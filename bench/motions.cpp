#include "bench/motions.h"

#include "screens/basket/basket_controller.h"
#include "screens/home/home_controller.h"
#include "widgets/scroll_rect_interceptor.h"

namespace {

constexpr Vector2 ScreenCentre{375, 750};
constexpr float FlickLength = 600;
constexpr float StrokeLength = 900;
/// A screen a second, which is four new cards.
constexpr float BrowsingSpeed = 1500;
constexpr double CoastSeconds = 0.25;
constexpr int BrowsingStrokes = 4;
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

Timings TimeHomeList(BenchPhone& phone, int restaurants, const std::function<void(const ScrollView&)>& scroll) {
    const SceneObject& cards = *HomeController::Instance->restaurantsContainer;
    if (std::ssize(cards.GetAllInChildren<RestaurantCard>()) != restaurants)
        phone.Fail("The home page does not list every restaurant.");
    const auto places = [&] { return std::vector{PlaceOf(cards)}; };
    return phone.TimeMovement(places, [&] { scroll(*cards.GetInParents<ScrollView>()); });
}

} // namespace

Timings BrowseHome(BenchPhone& phone, int restaurants) {
    return TimeHomeList(phone, restaurants, [&](const ScrollView& list) {
        float direction = 1;
        for (int stroke = 0; stroke < BrowsingStrokes; ++stroke) {
            phone.Drag(ScreenCentre - Vector2{0, direction * StrokeLength / 2}, {0, direction * StrokeLength},
                       StrokeLength / BrowsingSpeed);
            if (const float position = list.normalizedPosition(); position < NearEnd || position > 1 - NearEnd)
                direction = position < NearEnd ? -1 : 1;
        }
    });
}

Timings FlingHome(BenchPhone& phone, int restaurants) {
    return TimeHomeList(phone, restaurants, [&](const ScrollView& list) {
        const auto hasArrived = [&] {
            phone.Flick(ScreenCentre - Vector2{0, FlickLength / 2}, {0, FlickLength});
            phone.Wait(CoastSeconds);
            return list.normalizedPosition() < NearEnd;
        };
        phone.WaitUntil(hasArrived, "the end of the list");
    });
}

Timings SlideScreens(BenchPhone& phone) {
    return phone.TimeMovement(PlacesOfScreens, [&] {
        for (int round = 0; round < Rounds; ++round)
            VisitScreens(phone);
    });
}
