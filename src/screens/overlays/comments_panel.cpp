/*
 * Shows the comments on one food and leads on to the editor. Show remembers the food and the
 * opener's animation, then _Open loads the comments into the root's list, builds the rows, waits
 * for the opener's clip and only then brings the view in. Closing goes the other way round: the
 * view hides first, then the clip plays backwards.
 */
#include "screens/overlays/comments_panel.h"

#include "model/codes.h"
#include "model/text.h"
#include "screens/overlays/full_screen_controller.h"
#include "shell/shell.h"

namespace {

constexpr int OrdersBeforeCommenting = 3;

} // namespace

void CommentsPanel::Show(const QString& foodCode, Ref<Animation> animation) {
    _foodCode = foodCode;
    _animation = animation;
    StartRoutine(_Open());
}

void CommentsPanel::RunComment() {
    if (!InteractibilityController::AllowInput())
        return;
    // A food missing from the history counts as 0. Two orders still get the toast, and the third
    // opens the editor.
    if (Root().user->history.value(_foodCode) >= OrdersBeforeCommenting)
        FullScreenController::Instance->ShowDoubleTextField();
    else
        Toast("COMMENT_MIN");
}

Routine CommentsPanel::_Open() {
    const InputLock lock;
    const Loading loading;
    commentsTitle->text = CultureInfo_TR.toUpper(FindByCode(Root().foods(), _foodCode)->name);
    // Cleared before the call, so that a failed load cannot leave the previous food's comments
    // under this food's name.
    Root().comments.clear();
    BackendCall call;
    co_await call.Run(&FirebaseController::GetComments, Root().activeAddress()->cityCode, Root().selectedRestaurantCode,
                      _foodCode);
    _Populate();
    // The rows are already in place by now, so the wait costs no loading time. Without an
    // animation there is no wait.
    while (_animation && _animation->isPlaying())
        co_await NextFrame;
    co_await _Show();
}

Routine CommentsPanel::_Close() {
    co_await _Hide();
    if (_animation)
        AnimationHelper::PlayBackwards(*_animation, OpenerClip);
}

void CommentsPanel::_Populate() {
    SceneController::Populate("Prefabs/000Simple/Comment", CodesOf(Root().comments), *commentsContainer, true,
                              "Comment");
    if (Root().comments.isEmpty())
        SceneController::InstantiateGameObject("Prefabs/000Simple/CommentPlaceholder", "CommentPlaceholder",
                                               commentsContainer);
    commentsContainer->GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

void BuildCommentsPanel(SceneObject& object) {
    auto& panel = object.Add<CommentsPanel>();
    Piece sheet = Column({
        Column({Label("YORUMLAR", style::Section)}).Padding({space::Text, space::Text, space::Text, space::Small}),
        ScrollArea(Column().Spacing(space::Small).Padding(space::List, 0).Keep(panel.commentsContainer)).Flexible(),
        Column({MainButton("Yorum yaz").OnPress(panel, &CommentsPanel::RunComment)}).Padding(space::Text, space::List),
    });
    AddPanelView(panel, Stack({
                            CloseButton().OnPress(panel, &FullScreenPanel::Run),
                            TitleBesideClose(Label({}, style::SheetTitle).Keep(panel.commentsTitle)),
                            sheet.Fill(color::Paper, {corner::Sheet, 0}).Inset({.top = BelowCloseButton()}),
                        }));
}
