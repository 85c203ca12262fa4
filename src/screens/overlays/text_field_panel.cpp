/*
 * Runs a text editor that different callers share. `Show` sets up the field and opens the panel;
 * confirming, cancelling and `_Close` all end in `_RunTextField`, which reports the edited text
 * or, on a cancel, the original one.
 */
#include "screens/overlays/text_field_panel.h"

#include "screens/overlays/editor_page.h"
#include "screens/overlays/full_screen_controller.h"

void TextFieldPanel::Show(const QString& original, const QString& title, const Font& font, Color color,
                          int characterLimit) {
    _original = original;
    textFieldTitle->text = title;
    inputField->font = font;
    inputField->color = color;
    // Set before the text, so that the new text doesn't meet the limit of an earlier caller.
    inputField->characterLimit = characterLimit;
    inputField->SetText(original);
    StartRoutine(_Open());
}

void TextFieldPanel::RunTextField(bool state) {
    if (InteractibilityController::AllowInput())
        ForceRunTextField(state);
}

Routine TextFieldPanel::_Open() {
    co_await _Show();
    // The field gets the focus only once the panel has finished showing.
    inputField->Focus();
}

Routine TextFieldPanel::_RunTextField(bool state) {
    const InputLock lock;
    inputField->Unfocus();
    // Listeners run while the panel is still up and input is locked.
    FullScreenController::Instance->OnTextFieldClosed.Invoke(state ? inputField->text() : _original);
    co_await _Hide();
}

void BuildTextFieldPanel(SceneObject& object) {
    auto& panel = object.Add<TextFieldPanel>();
    AddPanelView(panel, EditorPage(Label({}, style::SheetTitle).Keep(panel.textFieldTitle),
                                   {TextArea("TextArea").Keep(panel.inputField)}, "Tamam",
                                   [&panel](bool state) { panel.RunTextField(state); }));
}
