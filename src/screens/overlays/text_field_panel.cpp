#include "screens/overlays/text_field_panel.h"

#include "screens/overlays/editor_page.h"
#include "shell/shell.h"

void TextFieldPanel::Show(const QString& original, const QString& title, const Font& font, Color color,
                          int characterLimit) {
    _original = original;
    textFieldTitle->text = title;
    inputField->font = font;
    inputField->color = color;
    inputField->characterLimit = characterLimit;
    inputField->SetText(original);
    StartRoutine(_Open());
}

void TextFieldPanel::Confirm() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_CloseWith(inputField->text()));
}

Routine TextFieldPanel::_Open() {
    co_await _Show();
    inputField->Focus();
}

Routine TextFieldPanel::_CloseWith(QString text) {
    const InputLock lock;
    inputField->Unfocus();
    object().GetInParents<FullScreenHost>()->OnTextFieldClosed.Invoke(text);
    co_await _Hide();
}

void BuildTextFieldPanel(SceneObject& object) {
    auto& panel = object.Add<TextFieldPanel>();
    AddPanelView(panel, EditorPage(panel, Label({}, style::SheetTitle).Keep(panel.textFieldTitle),
                                   {
                                       TextArea("TextArea").Keep(panel.inputField),
                                       MainButton("Tamam").OnPress(panel, &TextFieldPanel::Confirm),
                                   }));
}
