#pragma once

#include "widgets/piece.h"

/// A bare `InputField`, set in that typeface.
Piece Entry(const Typeface& typeface = style::Body);
/// A box with an `InputField` under a floating label, and a ring while it has the focus. Its name is its label.
Piece Field(const QString& label, const std::function<void(InputField&)>& configure = [](InputField&) {});
/// A box with an `InputField` for several lines.
Piece TextArea(const QString& name, const QString& placeholder = {});
/// The outline of a box that has the focus. It starts hidden.
Piece FocusRing();

/// Keeps a field's floating label open while the field holds text or is being typed in.
class CustomInputFieldController final : public Component {
public:
    /// Brings the label up to date. The text that counts is the field's own.
    void OnEndEdit(QString value = {});
    /// Opens the label, and focuses the field.
    void Run();
    void ForceRun();

private:
    void OnStart() override;

    InputField& _inputField() const { return *object().GetInChildren<InputField>(true); }
    ProceduralAnimator& _proceduralAnimator() const { return *object().Get<ProceduralAnimator>(); }
    Routine _Run();
};

/// Keeps the caret of the field on its object at the end of the text.
class InputFieldCorrector final : public Component {
    void OnLateUpdate() override;
};
