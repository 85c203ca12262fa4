/*
 * Builds the three toasts and offers short calls that show them. Each toast is an object with a
 * `NotificationController`, whose references the card builders fill in and whose clip brings the
 * card in. Taps come back through `Disable`, with true for a yes and false for anything else. The
 * calls at the end go through the controller's static references and dereference them unchecked,
 * so those must be set before the first call.
 */
#include "widgets/toasts.h"

#include "widgets/buttons.h"
#include "widgets/clips.h"

namespace {

constexpr float Padding = 36;
constexpr int MaxLines = 6;
/// A light rim keeps a card apart from an ink card under it, which the scrim darkens or nothing does.
constexpr float Edge = 3;
constexpr Color Rim = color::Paper.WithAlpha(0.45f);

// The label is kept in the controller. Only the basket card gives its sentence here; the other two
// start empty.
Piece Message(NotificationController& toast, const QString& text = {}) {
    return Label(text, style::Strong.In(color::Paper)).Lines(MaxLines).Keep(toast.text);
}

// Both buttons are flexible, so they share the row's width.
Piece Answers(NotificationController& toast, const QString& no, const QString& yes) {
    return Row({
                   PillButton(no, color::InkRaised, color::Paper).Flexible().OnPress([&toast] {
                       toast.Disable(false);
                   }),
                   PillButton(yes, color::Gold, color::Ink).Flexible().OnPress([&toast] { toast.Disable(true); }),
               })
        .Spacing(space::List);
}

// The whole card is the button, and a tap on it closes the toast as a no.
Piece TimedCard(NotificationController& toast) {
    return Row({Icon("info", color::Gold), Message(toast).Flexible()})
        .OnPress([&toast] { toast.Disable(false); })
        .Shading();
}

Piece QuestionCard(NotificationController& toast) {
    return Column({Message(toast), Answers(toast, "Hayır", "Evet")});
}

// The gold bar starts empty on a darker track, and the controller keeps its image so that the fill
// can be changed later.
Piece BasketCard(NotificationController& toast) {
    return Column({
        Row({Icon("shopping_basket", color::Gold), Message(toast, "Yarım kalan bir sepetiniz var.").Flexible()})
            .Spacing(space::Small),
        Stack({Piece("Time")
                   .Fill(color::Gold, corner::Round)
                   .With<Image>([](Image& bar) { bar.fillAmount = 0; })
                   .Keep(toast.proceduralImage)})
            .Height(space::Tiny)
            .Fill(color::InkRaised, corner::Round),
        Answers(toast, "Vazgeç", "Sepete dön"),
    });
}

// A tap beside the question counts as a no, just like the first of its buttons.
Piece Scrim(NotificationController& toast) {
    return Piece("Scrim").Fill(color::Scrim).With<Button>([&toast](Button& button) {
        button.onClick.Add([&toast] { toast.Disable(false); });
    });
}

// The bottom margin is the height of the basket strip, so a card rests above the strip instead of
// over it.
Piece AtBottom(Piece piece) {
    return piece.Dock(Align::Stretch, Align::End, {space::List, 0, space::List, dimen::BasketStrip});
}

/// A question covers the screen. The others are as high as their card while they show, and else take no room.
Piece ToastOf(NotificationType type, const QString& name, Piece (*content)(NotificationController&)) {
    const bool isQuestion = type == NotificationType::YES_NO;
    // The controller is added before the content is built, because the content's buttons and
    // `Keep` calls bind to it.
    return (isQuestion ? Stack() : Column()).Named(name).Do([=](SceneObject& object) {
        auto& toast = object.Add<NotificationController>();
        toast.notificationType = type;
        Ref<SceneObject> card, scrim;
        Piece message = Column({content(toast)
                                    .Spacing(space::List)
                                    .Padding(Insets::All(Padding))
                                    .Fill(color::Ink, corner::Card)
                                    .Outline(Rim, corner::Card, Edge)
                                    .Solid()
                                    .Keep(card)})
                            .Padding({.bottom = space::Small});
        // A question that could be left open would take the answer to the next one for its own.
        SceneObject& shown = (isQuestion ? Stack({Scrim(toast).Keep(scrim), AtBottom(message)}) : message).Into(object);

        // The card itself moves, while `shown` is what gets switched on: for a question that is
        // the scrim and card together, for the others the card with its bottom padding. That
        // padding therefore vanishes with a hidden toast.
        std::vector<Track> tracks = LiftIn(*card);
        tracks.push_back(Activate(shown, Ramp(motion::Overlay)));
        // Only a question has set this; for the other two it is still null.
        if (scrim)
            tracks.push_back(FadeIn(*scrim));
        // The clip takes its name from the controller, so the two cannot drift apart.
        AddClip(object, toast.animationName(), std::move(tracks));
    });
}

} // namespace

// The timed and basket toasts share one column at the bottom, so they stack instead of overlapping
// when both show. The question stays outside it, since it needs the whole screen.
Piece Toasts() {
    return Stack({
                     AtBottom(Column({
                         ToastOf(NotificationType::SIMPLE_TIMED, "TimedToast", TimedCard),
                         ToastOf(NotificationType::PREVIOUS_BASKET, "BasketToast", BasketCard),
                     })),
                     ToastOf(NotificationType::YES_NO, "QuestionToast", QuestionCard),
                 })
        .Named("Toasts");
}

void ShowToast(const QString& text, bool persistent) {
    NotificationController::SimpleTimedNotificationController->Enable(text, persistent);
}

void Toast(const QString& code) {
    ShowToast(AppStrings::Get(code));
}

void Toast(const QString& code, Ref<Entity> owner, std::function<void()> onHidden) {
    Toast(code);
    // Added once the new message is up, so that it belongs to this message and not to the one
    // before.
    NotificationController::SimpleTimedNotificationController->AddOnHidden(std::move(owner), std::move(onHidden));
}

// Puts a question with one answer to come. If question A is still open when B is asked, A is
// closed with a no first, and only then is B's handler added; in the other order, A's no could use
// up B's handler.
void Ask(Ref<Entity> owner, const QString& code, std::function<void(bool)> onAnswer) {
    NotificationController& question = *NotificationController::YesNoNotificationController;
    // Two buttons can fire in one frame, and the first one's question must not take the second one's yes.
    if (question.state)
        question.Disable(false);
    // Bound before the question shows, so that no answer can come without a handler.
    question.OnResponse.AddOnce(std::move(owner), std::move(onAnswer));
    question.Enable(AppStrings::Get(code), false);
}
