#pragma once

#include "screens/overlays/full_screen_panel.h"

/// Writes, or rewrites, the user's comment on the selected food.
class CommentEditorPanel final : public FullScreenPanel {
public:
    Ref<InputField> title;
    Ref<InputField> description;

    void Show();
    /// Does nothing while either field is blank.
    void Send();

private:
    Routine _Open();
    Routine _Send();
};

void BuildCommentEditorPanel(SceneObject& object);
