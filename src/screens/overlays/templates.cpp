/*
 * Registers the builders of the overlays under the resource paths by which they are looked up. The
 * full-screen host is one template that holds its panels as named children, while a comment and
 * its placeholder are templates of their own.
 */
#include "screens/overlays/templates.h"

#include "screens/overlays/comment_controller.h"
#include "screens/overlays/comment_editor_panel.h"
#include "screens/overlays/comments_panel.h"
#include "screens/overlays/full_screen_controller.h"
#include "screens/overlays/order_panel.h"
#include "screens/overlays/qr_code_panel.h"
#include "screens/overlays/rating_panel.h"
#include "screens/overlays/text_field_panel.h"

namespace {

void BuildFullScreen(SceneObject& object) {
    // Comes before the children, so that the host's controller already exists when their builders
    // run.
    object.Add<FullScreenController>();
    object.AddChild("TextField", BuildTextFieldPanel);
    object.AddChild("Order", BuildOrderPanel);
    object.AddChild("Comments", BuildCommentsPanel);
    object.AddChild("CommentEditor", BuildCommentEditorPanel);
    object.AddChild("QRCode", BuildQRCodePanel);
    object.AddChild("Rating", BuildRatingPanel);
}

} // namespace

void AddOverlaysTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/FullScreen", BuildFullScreen);
    resources.AddTemplate("Prefabs/000Simple/Comment", BuildComment);
    resources.AddTemplate("Prefabs/000Simple/CommentPlaceholder", BuildCommentPlaceholder);
}
