#include "screens/rewards/reward_controller.h"

#include "screens/tab_ornament.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

constexpr int LongestName = 20;

/// "999", "1.5K".
QString ShortCount(int count) {
    const QStringList parts = FormatNumber(count, true);
    return parts.size() > 1 ? parts[0] + '.' + parts[1] + parts.value(2) : parts[0];
}

} // namespace

void RewardController::SetSelf(const QString& data) {
    _code = data;
    const Restaurant& restaurant = *FindByCode(Root().restaurants, _code);
    const Color colour = restaurant.color_Full();
    bar->color = colour;
    name->text = CultureInfo_TR.toUpper(restaurant.name.size() > LongestName ? restaurant.name.left(LongestName) + "..."
                                                                             : restaurant.name);
    count->text = ShortCount(restaurant.reward(*Root().user));
    SetTextColours(colour, {name, count});
    SetImageColours(colour, {star});
    ShowLogo(*logo, _code);
}

void RewardController::Run() {
    if (InteractibilityController::AllowInput())
        Root().SelectRestaurant(_code);
}

void BuildReward(SceneObject& object) {
    auto& row = object.Add<RewardController>();
    Row({
            TabShine(RewardsTab, corner::Card, color::Paper),
            LogoDisc().Keep(row.logo),
            Label({}, style::CardTitle.Sized(style::Body.size)).Lines(2, style::Small.size).Flexible().Keep(row.name),
            Row({Label({}, style::SheetTitle).Keep(row.count), Icon("star").Keep(row.star)}).Spacing(space::Small),
        })
        .Spacing(space::List)
        .Padding(space::List, space::List)
        .Fill(color::Gray, corner::Card)
        .Keep(row.bar)
        .OnPress(row, &RewardController::Run)
        .Shading()
        .Onto(object);
}
