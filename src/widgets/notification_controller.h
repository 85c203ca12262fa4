#pragma once

#include "orvane/orvane.h"

#include <deque>

enum class NotificationType { PREVIOUS_BASKET, SIMPLE_TIMED, YES_NO };

/// A toast. The scene has one of each type: the offer of a stored basket, the timed message and the question.
class NotificationController final : public Component {
public:
    static inline Ref<NotificationController> PreviousBasketNotificationController;
    static inline Ref<NotificationController> SimpleTimedNotificationController;
    static inline Ref<NotificationController> YesNoNotificationController;

    /// A timed message has been tapped, or has run out.
    Callback OnClick;
    /// A question has been answered. The back key answers no.
    BoolCallback OnResponse;
    /// The stored basket is wanted back.
    Callback OnRestore;

    NotificationType notificationType = NotificationType::SIMPLE_TIMED;
    /// The offer's bar, which fills as its time runs out.
    Ref<Image> proceduralImage;
    Ref<Text> text;
    /// Whether it is shown, or on its way in.
    bool state = false;

    QString animationName() const;

    /// A toast that is moving or counting down starts over; one that is at rest only takes the new text. A timed
    /// message given in the frame of another follows it instead, so that neither goes unseen.
    /// A question, or a toast that is `persistent`, stays until `Disable`.
    void Enable(const QString& value, bool persistent);
    void Disable(bool value);
    class Hold;

    /// After `Enable`: calls `handler` once, when this message hides, but not if another takes its place first.
    void AddOnHidden(Ref<Entity> owner, std::function<void()> handler) {
        (_following.empty() ? _onHidden : _following.back().onHidden).AddOnce(std::move(owner), std::move(handler));
    }

private:
    /// A message that waits for the one shown.
    struct Following {
        QString text;
        bool persistent = false;
        Callback onHidden;
    };

    void OnCreated() override;

    Animation& _animation() const { return *object().Get<Animation>(); }
    Routine _Enable(bool persistent);
    Routine _Unheld();
    Routine _SlideOut();
    Routine _ShowFollowing();
    void _Cut();
    void _Disable(bool value);

    RoutineHandle _coroutine;
    QString _backButtonCode;
    Callback _onHidden;     ///< the listeners of the message shown
    double _enabledAt = -1; ///< the engine time of the frame in which the message shown was given
    std::deque<Following> _following;
    int _holds = 0;
};

/// For as long as it lives, the offer of a stored basket keeps out of sight and its time stands still, so that only one
/// prompt shows at a time and the offer cannot run out unseen. Holds nest.
class NotificationController::Hold {
public:
    explicit Hold(Ref<NotificationController> offer) : _offer(std::move(offer)) {
        if (_offer)
            ++_offer->_holds;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (_offer)
            --_offer->_holds;
    }

private:
    Ref<NotificationController> _offer;
};
