#pragma once

#include "screens/overlays/full_screen_panel.h"

/// Writes, or rewrites, the user's comment on the selected food.
class CommentEditorPanel final : public FullScreenPanel {
public:
    Ref<InputField> inputField1; ///< the title
    Ref<InputField> inputField2; ///< the description

    void Show();
    /// Closes the editor. True sends the comment first, and does nothing at all while either field is blank.
    void RunDoubleTextField(bool state);
    void ForceRunDoubleTextField(bool state);

private:
    Routine _Open();
    Routine _Send(QString title, QString description);
};

void BuildCommentEditorPanel(SceneObject& object);
