#pragma once

#include "orvane/orvane.h"

/// One comment of the list. Its data is the comment's code.
class CommentController final : public InstantiateController {
public:
    Ref<Text> title;
    Ref<Text> description;

    void SetSelf(const QString& data) override;
};

void BuildComment(SceneObject& object);
void BuildCommentPlaceholder(SceneObject& object);
