/*
 * Builds the text boxes, and keeps their floating label and focus ring in step with the
 * `InputField` inside. A box stacks its parts in a fixed order, and its `Do` step then wires them
 * up by index, so a part added or moved must be matched there. After that the input's events drive
 * everything: the ring follows focus directly, while the label goes through
 * `CustomInputFieldController::OnEndEdit`.
 */
#include "widgets/fields.h"

#include "widgets/clips.h"

namespace {

constexpr float LabelRise = 24;
constexpr float RingWidth = 3;
constexpr float AreaHeight = 260;

// The switch goes on the field, not on the label, because `CustomInputFieldController` looks for
// its animator on its own object. Off, the label lies at y 0 in full size, as a placeholder would;
// on, it is 24 units higher and at caption size.
void AnimateLabel(SceneObject& field, SceneObject& label) {
    constexpr float shrunk = style::Caption.size / style::Body.size;
    AddSwitch(field,
              {SlideY(label, {{0, 0}, {motion::Switch, LabelRise}}), Scale(label, {{0, 1}, {motion::Switch, shrunk}})});
}

void ShowWhileFocused(SceneObject& ring, InputField& input) {
    // The ring is also given as the handler's owner, since the lambda holds only a bare reference
    // to it.
    input.onFocus.Add(ring, [&ring] { ring.SetActive(true); });
    input.onEndEdit.Add(ring, [&ring](const QString&) { ring.SetActive(false); });
}

} // namespace

Piece Entry(const Typeface& typeface) {
    return Piece("Entry").With<InputField>([=](InputField& input) {
        input.font = typeface.font;
        input.fontSize = typeface.size;
        input.color = typeface.color;
    });
}

Piece Field(const QString& label, const std::function<void(InputField&)>& configure) {
    return Stack({
                     Label(label, style::Body.In(color::Gray))
                         .Dock(Align::Start, Align::Centre, {.left = dimen::FieldIndent}),
                     Entry()
                         .With<InputField>([](InputField& input) {
                             // The top inset keeps the text below the raised label. `configure`
                             // runs after this, so a caller can still change it.
                             input.padding = {dimen::FieldIndent, LabelRise + space::Tiny, dimen::FieldIndent, 0};
                         })
                         .With<InputField>(configure),
                     FocusRing(),
                 })
        .Named(label)
        .Height(dimen::Field)
        .Fill(color::Tint, corner::Field)
        .With<CustomInputFieldController>()
        .Do([](SceneObject& field) {
            // Child 0 is the label, 1 the entry and 2 the ring.
            AnimateLabel(field, field.child(0));
            ShowWhileFocused(field.child(2), *field.child(1).Get<InputField>());
        });
}

Piece TextArea(const QString& name, const QString& placeholder) {
    Piece entry = Entry().With<InputField>([=](InputField& input) {
        input.isMultiline = true;
        input.placeholder = placeholder;
        input.padding = Insets::All(dimen::FieldIndent);
    });
    // With no floating label there is no controller here, and the ring is child 1.
    return Stack({entry, FocusRing()})
        .Named(name)
        .Height(AreaHeight)
        .Fill(color::Tint, corner::Field)
        .Do([](SceneObject& area) { ShowWhileFocused(area.child(1), *area.child(0).Get<InputField>()); });
}

Piece FocusRing() {
    return Piece("Ring").Outline(color::Ink, corner::Field, RingWidth).Hidden();
}

// Handles all three input events, and ignores the value they pass. Focus or a single character
// opens the label; it closes once the field is both empty and out of focus.
void CustomInputFieldController::OnEndEdit(QString) {
    const bool hasText = !_inputField().text().isEmpty();
    const bool isOpen = _inputField().isFocused() || hasText;
    ProceduralAnimator& label = _proceduralAnimator();
    // A field that is not live takes the end pose at once, with no movement.
    if (!isLive()) {
        label.Skip(isOpen);
        return;
    }
    label.Animate(isOpen);
    // Text that comes while the label still rises, as keys held back until the field took the focus do, finds it up:
    // on its way, it would lie over the text.
    if (hasText)
        label.Finish();
}

void CustomInputFieldController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void CustomInputFieldController::ForceRun() {
    StartRoutine(_Run());
}

void CustomInputFieldController::OnStart() {
    _inputField().onFocus.Add(this, [this] { OnEndEdit(); });
    _inputField().onValueChanged.Add(this, &CustomInputFieldController::OnEndEdit);
    _inputField().onEndEdit.Add(this, &CustomInputFieldController::OnEndEdit);
    // Catches text that was set before the handlers were added.
    OnEndEdit();
}

Routine CustomInputFieldController::_Run() {
    // The pause lets an on-screen keyboard close and open again. With real keys it would only lose what is typed.
    if (CurrentDevice().profile.isMobile && !_proceduralAnimator().state) {
        // Opens the label ahead of the focus, so that the press shows an effect during the pause.
        // A label that is already open skips both.
        _proceduralAnimator().Animate(true);
        co_await Constants::WaitForHalfSecond;
    }
    _inputField().Focus();
}

void InputFieldCorrector::OnLateUpdate() {
    InputField& input = *object().Get<InputField>();
    // Runs late in the frame, after the caret may have moved. In a text of 4 characters a caret at
    // 2 goes to 4; one already there is left alone.
    if (const auto end = int(input.text().size()); input.isFocused() && input.caretPosition() != end)
        input.SetCaretPosition(end);
}
