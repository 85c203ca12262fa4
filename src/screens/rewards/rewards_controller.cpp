/*
 * Fills the rewards tab and handles the button of its empty page. `_SetSelf` gathers the active
 * restaurants with stars, sets the text and the button, and rebuilds the rows only when the list
 * differs from the last one.
 */
#include "screens/rewards/rewards_controller.h"

#include "screens/account/account_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

QList<Rewards> ListedRewards() {
    QList<Rewards> listed;
    for (const Restaurant& restaurant : Root().restaurants)
        if (const int count = restaurant.reward(*Root().user); restaurant.isActive && count > 0)
            listed << Rewards{restaurant.code, count};
    // The sort is stable, so restaurants with equal counts keep their order from
    // `Root().restaurants`.
    std::ranges::stable_sort(listed, std::greater{}, &Rewards::count);
    return listed;
}

} // namespace

void RewardsController::Run() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Run());
}

Routine RewardsController::_SetSelf() {
    const QList<Rewards> listed = ListedRewards();
    init->SetActive(listed.isEmpty());
    const bool hasSpent = Root().user->rewardsSpent != 0;
    text->text = AppStrings::Get(hasSpent ? "REWARDS_INFO_DEFAULT" : "REWARDS_INFO_INITIAL");
    button->SetActive(!hasSpent);

    QString fingerprint;
    for (const Rewards& rewards : listed)
        fingerprint += rewards.code + '-' + QString::number(rewards.count) + ' ';
    // Codes A and B with 12 and 5 stars give "A-12 B-5 ". A new count or order changes the string;
    // otherwise the rows stay.
    if (!_HasChanged(fingerprint))
        co_return;

    const Loading loading;
    SceneController::Populate("Prefabs/000Simple/Reward", CodesOf(listed), *container, true, "Reward");
    co_await Root().WaitForViews();
    container->GetInParents<ScrollRectInterceptor>()->ForceRun();
}

Routine RewardsController::_Run() {
    const InputLock lock;
    // The first thing lacking decides: credentials, then the account's QR code, then an order from
    // the home tab.
    if (!Firebase().isFullComplete()) {
        Root().Credentials();
    } else if (!Root().user->isQRCodeComplete()) {
        NavBarController::Instance->ForceRun(AccountTab);
        co_await Constants::WaitForQuarterSecond;
        AccountController::Instance->ForceRun();
    } else {
        NavBarController::Instance->ForceRun(HomeTab);
    }
}
