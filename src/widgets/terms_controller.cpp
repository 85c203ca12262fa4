/*
 * Shows a long text in a panel that is accepted or closed, with opening, closing and scrolling
 * each run as a routine. `Terms` builds the objects and fills the controller's references, which
 * its methods use without a null check. Each routine holds an `InputLock` in its own frame, so the
 * lock lasts until the routine ends. Opening stores a back-key code that closing hands back.
 */
#include "widgets/terms_controller.h"

#include "widgets/back_button_controller.h"
#include "widgets/buttons.h"
#include "widgets/clips.h"
#include "widgets/safe_area_controller.h"
#include "widgets/scrolling.h"

namespace {

// Both the distance scrolled per frame and the margin within which the text counts as read to its
// end. Positions run from 1 at the top to 0 at the end.
constexpr float ScrollStep = 0.05f;

// Sets a blank line between paragraphs: "a #NL b" becomes "a", an empty line, "b". Trimming each
// piece also removes stray carriage returns.
QString Paragraphs(QString text) {
    QStringList paragraphs = text.replace("#NL", "\n").split('\n');
    for (QString& paragraph : paragraphs)
        paragraph = paragraph.trimmed();
    return paragraphs.join("\n\n").trimmed();
}

} // namespace

void TermsController::Open() {
    StartRoutine(_ToggleStart());
}

void TermsController::ToggleEnd() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Close(true));
}

void TermsController::ToggleStop() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Close(false));
}

void TermsController::Scroll() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Scroll());
}

void TermsController::OnUpdate() {
    // A text that fits without scrolling never shows the button, so Enter accepts it at once.
    scroller->SetActive(scrollRect->hasScroll() && scrollRect->normalizedPosition() > ScrollStep);
    // Enter presses the one button that shows.
    const Input& input = Scene::Current().input;
    // Qt gives the keypad's Enter a key code of its own, so both are asked.
    if (scrollRect->isLive() && (input.KeyWentDown(Qt::Key_Return) || input.KeyWentDown(Qt::Key_Enter)))
        scroller->activeSelf() ? Scroll() : ToggleEnd();
}

Routine TermsController::_ToggleStart() {
    const InputLock lock;
    _backButtonCode = BackButtonController::Queue(this, [this] { ToggleStop(); });
    const float seconds = fullScreenGameObjectController->SetActive(true);
    scrollRect->SetNormalizedPosition(1);
    co_await Seconds(seconds);
}

Routine TermsController::_Close(bool isAccepted) {
    const InputLock lock;
    // Taken back before the animation, so that the back key cannot close the panel a second time
    // while it leaves.
    BackButtonController::Unqueue(_backButtonCode);
    co_await Seconds(fullScreenGameObjectController->SetActive(false));
    // Runs after the panel has gone, with the input lock still held.
    if (isAccepted)
        OnAccepted.Invoke();
}

Routine TermsController::_Scroll() {
    const InputLock lock;
    // From the top this takes about twenty frames.
    for (float position = scrollRect->normalizedPosition(); position > ScrollStep; position -= ScrollStep) {
        scrollRect->SetNormalizedPosition(position - ScrollStep);
        co_await NextFrame;
    }
    // The steps rarely land on the end: from 0.98 they stop at 0.03, and this covers the rest.
    scrollRect->SetNormalizedPosition(0);
}

Piece Terms(const QString& title, const QString& textPath, const QString& acceptText) {
    return Piece("Terms").Inset({}).Do([=](SceneObject& object) {
        auto& terms = object.Add<TermsController>();
        // A text that cannot be loaded leaves a page with just its title and button.
        const QString text = Paragraphs(Scene::Current().resources.LoadText(textPath).value_or(""));

        Piece page = Column({
                                Label(title, style::SheetTitle),
                                Label(text).Rich(),
                                MainButton(acceptText).OnPress(terms, &TermsController::ToggleEnd),
                            })
                         .Named("TermsText")
                         .Spacing(space::Text)
                         .Padding(Insets::All(space::Text));
        // The button to the end has a band of its own under the text, so that it never covers a word.
        Piece footer = Stack({RoundButton("ScrollDown", "arrow_downward", color::Ink, color::Paper)
                                  .Dock(Align::End, Align::Centre, {.right = space::Text})
                                  .OnPress(terms, &TermsController::Scroll)
                                  .Keep(terms.scroller)})
                           .Height(dimen::Tap + space::Text);
        // The panel starts hidden, and `Open` shows it through the controller kept here.
        Stack({
                  CloseButton().OnPress(terms, &TermsController::ToggleStop),
                  Column({PaperScrollArea(page, {corner::Sheet, 0}).Flexible().Keep(terms.scrollRect), footer})
                      .Fill(color::Paper, {corner::Sheet, 0})
                      .Inset({.top = BelowCloseButton()}),
              })
            .Fill(color::DarkGold)
            .Solid()
            .Do([&](SceneObject& panel) { terms.fullScreenGameObjectController = AddShowHide(panel, {RiseIn(panel)}); })
            .Hidden()
            .Into(object);
    });
}
