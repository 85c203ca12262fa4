/*
 * Opens the full-screen panels for the other screens. Each method finds its panel by type among
 * the children of the host's object and hands its arguments to that panel's Show, which does the
 * rest. The result of the search is dereferenced at once, so the panel must have been built under
 * the host before its method is called.
 */
#include "screens/overlays/full_screen_controller.h"

#include "screens/overlays/comment_editor_panel.h"
#include "screens/overlays/comments_panel.h"
#include "screens/overlays/order_panel.h"
#include "screens/overlays/qr_code_panel.h"
#include "screens/overlays/rating_panel.h"
#include "screens/overlays/text_field_panel.h"

void FullScreenController::ShowTextField(const QString& original, const QString& title, const Font& font, Color color,
                                         int characterLimit) {
    _panel<TextFieldPanel>().Show(original, title, font, color, characterLimit);
}

void FullScreenController::ShowDoubleTextField() {
    _panel<CommentEditorPanel>().Show();
}

void FullScreenController::ShowComments(const QString& foodCode, Ref<Animation> animation) {
    _panel<CommentsPanel>().Show(foodCode, animation);
}

void FullScreenController::ShowQRCode() {
    _panel<QRCodePanel>().Show();
}

void FullScreenController::ShowRating(const QString& orderCode, Ref<SceneObject> originObject,
                                      const QString& originData) {
    _panel<RatingPanel>().Show(orderCode, originObject, originData);
}

void FullScreenController::ShowOrder(const QString& orderCode) {
    _panel<OrderPanel>().Show(orderCode);
}
