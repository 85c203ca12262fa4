/*
 * Runs a toast through one main routine at a time, held in `_coroutine`: either `_Enable`, which
 * slides it in and counts it down, or `_SlideOut`. `Enable` starts the first and `_Disable`
 * replaces it with the second before telling the listeners that belong to the toast's type.
 * `state` says whether there is something to hide, so a second dismissal does nothing. Timed
 * messages that arrive in the same frame wait in `_following`, and each dismissal starts
 * `_ShowFollowing` for the next.
 */
#include "widgets/notification_controller.h"

#include "model/basket.h"
#include "widgets/back_button_controller.h"
#include "widgets/haptic_controller.h"

using enum NotificationType;

namespace {
constexpr float FillPerFrame = 1.0f / 300;
}

QString NotificationController::animationName() const {
    return notificationType == YES_NO ? "OverlayMoveAlt2" : "OverlayMoveAlt";
}

void NotificationController::Enable(const QString& value, bool persistent) {
    const double now = Scene::Current().time();
    // A message with the same text in the same frame is dropped rather than queued.
    if (notificationType == SIMPLE_TIMED && state && _enabledAt == now) {
        if (text->text() != value)
            _following.push_back({value, persistent});
        return;
    }
    _enabledAt = now;
    if (_coroutine) {
        // Clears `state` too, so that the test below starts the toast afresh, and the skip to 0
        // puts it back where its entry begins.
        _Cut();
        AnimationHelper::Skip(_animation(), animationName(), 0);
    }
    if (notificationType != PREVIOUS_BASKET)
        text->text = value;
    // The listeners of a message that is replaced are dropped without being called.
    _onHidden = {};
    if (!state)
        _coroutine = StartRoutine(_Enable(persistent));
}

void NotificationController::Disable(bool value) {
    HapticController::Run();
    _Disable(value);
}

void NotificationController::OnCreated() {
    switch (notificationType) {
    case PREVIOUS_BASKET: PreviousBasketNotificationController = this; break;
    case SIMPLE_TIMED: SimpleTimedNotificationController = this; break;
    case YES_NO: YesNoNotificationController = this; break;
    }
}

Routine NotificationController::_Enable(bool persistent) {
    if (notificationType == YES_NO)
        _backButtonCode = BackButtonController::Queue(this, [this] { Disable(false); });
    state = true;
    co_await _Unheld();
    co_await Seconds(AnimationHelper::Play(_animation(), animationName()));
    co_await Constants::WaitForHalfSecond;
    // A question ends its routine here with `state` still true, so it stays until it is answered.
    if (notificationType == YES_NO)
        co_return;

    if (notificationType == SIMPLE_TIMED)
        co_await Constants::WaitFor5Seconds;
    while (notificationType == PREVIOUS_BASKET && proceduralImage->fillAmount() < 1) {
        // A hold that begins during the countdown slides the offer out and back in, and the bar
        // does not advance meanwhile.
        if (_holds > 0) {
            co_await Seconds(AnimationHelper::PlayBackwards(_animation(), animationName()));
            co_await _Unheld();
            co_await Seconds(AnimationHelper::Play(_animation(), animationName()));
        }
        // Counted in frames, not seconds: an empty bar takes about 300 frames, or five seconds at
        // 60 frames a second.
        proceduralImage->fillAmount = std::min(proceduralImage->fillAmount() + FillPerFrame, 1.0f);
        co_await NextFrame;
    }
    co_await Constants::WaitForHalfSecond;
    if (!persistent)
        _Disable(false);
}

Routine NotificationController::_Unheld() {
    return Until([this] { return _holds == 0; });
}

Routine NotificationController::_SlideOut() {
    co_await Seconds(AnimationHelper::PlayBackwards(_animation(), animationName()));
}

/// Once the message shown has slid out, unless another has taken its place meanwhile.
Routine NotificationController::_ShowFollowing() {
    co_await Until([this] { return !_coroutine; });
    // If a listener has shown another message, the queue is kept, and hiding that message starts
    // this routine again.
    if (state || _following.empty())
        co_return;
    Following next = std::move(_following.front());
    _following.pop_front();
    Enable(next.text, next.persistent);
    // Must come after `Enable`, which clears `_onHidden`.
    _onHidden = std::move(next.onHidden);
}

void NotificationController::_Cut() {
    BackButtonController::Unqueue(_backButtonCode);
    _coroutine.Stop();
    state = false;
}

void NotificationController::_Disable(bool value) {
    if (!state)
        return;
    _Cut();
    // Before the listeners, one of which may show this toast again.
    _coroutine = StartRoutine(_SlideOut());

    if (notificationType == YES_NO)
        OnResponse.Invoke(value);
    else if (notificationType == SIMPLE_TIMED) {
        // Taken first, as a listener may show the next message.
        const Callback onHidden = std::exchange(_onHidden, {});
        OnClick.Invoke();
        onHidden.Invoke();
        if (!_following.empty())
            StartRoutine(_ShowFollowing());
    } else if (value)
        OnRestore.Invoke();
    else
        CurrentDevice().settings.Delete(Basket::Setting);
}
