#pragma once

#include "screens/overlays/full_screen_panel.h"

/// The app's general text editor. However it closes, it raises the host's `OnTextFieldClosed`.
class TextFieldPanel final : public FullScreenPanel {
public:
    Ref<Text> textFieldTitle;
    Ref<InputField> inputField;

    void Show(const QString& original, const QString& title, const Font& font, Color color, int characterLimit);
    /// Closes the field: true confirms its text, false cancels.
    void RunTextField(bool state);
    void ForceRunTextField(bool state) { StartRoutine(_RunTextField(state)); }

private:
    Routine _Open();
    Routine _Close() override { return _RunTextField(false); }
    Routine _RunTextField(bool state);

    QString _original;
};

void BuildTextFieldPanel(SceneObject& object);
