/*
 * Fills a comment's row from the root's loaded comments, and builds both that row and the card for
 * a food without any.
 */
#include "screens/overlays/comment_controller.h"

#include "model/codes.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

void CommentController::SetSelf(const QString& data) {
    // The data must be the code of a comment in the root's list, as the result is dereferenced
    // directly.
    const Comment& comment = *FindByCode(Root().comments, data);
    title->text = comment.title;
    description->text = comment.description;
}

void BuildComment(SceneObject& object) {
    auto& row = object.Add<CommentController>();
    Column({Label({}, style::CardTitle).Keep(row.title), Label({}).Keep(row.description)})
        .Spacing(space::Tiny)
        .Padding(corner::Card, corner::Card)
        .Fill(color::Tint, corner::Card)
        .Onto(object);
}

void BuildCommentPlaceholder(SceneObject& object) {
    EmptyState("💬", "Bu yemek için henüz yorum yazılmamış.").Onto(object);
}
