#include "screens/rewards/reward_controller.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

constexpr int LongestName = 20;

/// The cut leaves neither half a character nor a blank, at which the dots would wrap on to a line of their own.
QString ShortName(const QString& name) {
    if (name.size() <= LongestName)
        return name;
    return name.left(name[LongestName].isLowSurrogate() ? LongestName - 1 : LongestName).trimmed() + "...";
}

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
    name->text = CultureInfo_TR.toUpper(ShortName(restaurant.name));
    count->text = ShortCount(restaurant.reward(*Root().user));
    SetTextColours(colour, {name, count});
    SetImageColours(colour, {star});
    ShowLogo(*logo, _code);
}

void RewardController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void RewardController::ForceRun() {
    Root().SelectRestaurantFromReward(_code);
}
