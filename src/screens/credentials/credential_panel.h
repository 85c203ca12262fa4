#pragma once

#include "orvane/orvane.h"

/// One step of the credentials. It has only the fields that its step asks for.
struct CredentialPanel {
    static constexpr int CodeLength = 6;

    Ref<SceneObject> object;
    Ref<InputField> email;
    Ref<InputField> password;
    Ref<InputField> passwordRepeat;
    Ref<InputField> phone;
    Ref<InputField> fake; ///< unseen; it takes the code that `digits` show
    std::array<Ref<Text>, CodeLength> digits;
    std::array<Ref<SceneObject>, CodeLength> rings; ///< one marks the box of the next digit
    Ref<Animation> animation;
    QString positiveClip;
    QString negativeClip;
    Ref<SceneObject> shine;
    Ref<SceneObject> button; ///< the one that sends the step, and shows its wait

    /// In the order in which they are filled.
    std::vector<Ref<InputField>> fields() const;
    QString code() const { return fake->text(); }
    bool isFilled() const;
    /// The first field that is empty, or else the last one.
    InputField& nextField() const;

    void ShowCode() const;
};
