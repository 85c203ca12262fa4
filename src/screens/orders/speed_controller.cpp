#include "screens/orders/speed_controller.h"

#include "widgets/widgets.h"

namespace {

const QString Ride = "Speed";
constexpr float Side = 96;
constexpr float Approach = 220;
constexpr float Getaway = 130;

} // namespace

Routine SpeedController::_Ride() {
    using namespace RandomVariableGenerator;
    QList<Sprite> pool;
    while (true) {
        if (pool.isEmpty())
            pool = sprites;
        SceneObject& courier = object().child(0);
        courier.Get<Image>()->sprite = pool.takeAt(GetInt(0, int(pool.size()), false));
        co_await Seconds(AnimationHelper::Play(*courier.Get<Animation>(), Ride, GetFloat(1, 2, true)));
        co_await Seconds(GetFloat(0, 0.5f, true));
    }
}

void BuildCourier(SceneObject& object) {
    auto& speed = object.Add<SpeedController>();
    for (const char* vehicle : {"🛵", "🚲", "🏍️", "🛴", "🚗", "🚙", "🚐", "🚚"})
        speed.sprites << Sprite::Emoji(vehicle);

    // The top edge of a resting sheet is its road.
    Picture(speed.sprites.first())
        .Named("Rider")
        .Square(Side)
        .Dock(Align::End, Align::Start, {.top = dimen::Header - Side + space::Tiny - SafeArea(), .right = space::Large})
        .Do([](SceneObject& rider) {
            AddClip(
                rider, Ride,
                {
                    SlideX(rider, {{0, Approach}, {1, 0, Ease::Out}, {3.2f, -space::List}, {4, -Getaway, Ease::In}}),
                    SlideY(rider, {{1, 0}, {1.3f, 5}, {1.6f, 0}, {2.1f, 0}, {2.4f, 5}, {2.7f, 0}}),
                    Fade(rider, {{3.5f, 1}, {4, 0}}),
                });
        })
        .Into(object);
}
