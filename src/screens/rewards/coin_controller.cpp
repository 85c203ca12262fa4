/*
 * Plays the coin once per `Enable`: the object is woken, its clip rewound, the logo awaited, the
 * clip run to its end, and the object switched off again.
 */
#include "screens/rewards/coin_controller.h"

#include "shell/pictures.h"

void CoinController::Enable(const QString& restaurantCode) {
    if (object().activeSelf())
        return;
    object().SetActive(true);
    StartRoutine(_Toss(restaurantCode));
}

Routine CoinController::_Toss(QString restaurantCode) {
    Animation& animation = *object().Get<Animation>();
    AnimationHelper::Skip(animation, Clip, 0);
    co_await LoadLogo(image, restaurantCode);
    co_await Seconds(AnimationHelper::Play(animation, Clip));
    object().SetActive(false);
}
