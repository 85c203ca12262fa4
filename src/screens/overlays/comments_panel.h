#pragma once

#include "screens/overlays/full_screen_panel.h"

/// The comments on a food of the open menu.
class CommentsPanel final : public FullScreenPanel {
public:
    /// The opener's clip: the panel waits for it, and plays it backwards once it has closed.
    static constexpr auto OpenerClip = "Bar";

    Ref<Text> commentsTitle;
    Ref<SceneObject> commentsContainer;

    void Show(const QString& foodCode, Ref<Animation> animation);
    /// The write button.
    void RunComment();

private:
    Routine _Open();
    Routine _Close() override;
    void _Populate();

    QString _foodCode;
    Ref<Animation> _animation;
};

void BuildCommentsPanel(SceneObject& object);
