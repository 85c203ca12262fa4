#include "screens/overlays/comment_editor_panel.h"

#include "screens/overlays/editor_page.h"
#include "shell/shell.h"

namespace {

constexpr int TitleLimit = 60;
constexpr int DescriptionLimit = 500;

} // namespace

void CommentEditorPanel::Show() {
    const QList<Comment>& comments = Root().comments;
    const auto found = std::ranges::find(comments, Firebase().firebaseUser->code, &Comment::userCode);
    const Comment own = found == comments.end() ? Comment() : *found;
    title->SetText(own.title);
    description->SetText(own.description);
    StartRoutine(_Open());
}

void CommentEditorPanel::Send() {
    if (InteractibilityController::AllowInput() && !title->text().trimmed().isEmpty() &&
        !description->text().trimmed().isEmpty())
        StartRoutine(_Send());
}

Routine CommentEditorPanel::_Open() {
    co_await _Show();
    title->Focus();
}

Routine CommentEditorPanel::_Send() {
    const InputLock lock;
    BackendCall call;
    co_await call.Run(&FirebaseController::Comment, Root().activeAddress()->cityCode, Root().selectedRestaurantCode,
                      Root().selectedFoodCode, title->text().trimmed(), description->text().trimmed());
    if (!call.failed())
        Toast("COMMENT");
    co_await _Hide();
}

void BuildCommentEditorPanel(SceneObject& object) {
    auto& panel = object.Add<CommentEditorPanel>();
    AddPanelView(panel, EditorPage(panel, Label("Yorumun", style::SheetTitle),
                                   {
                                       Field("Başlık").Keep(panel.title),
                                       TextArea("Description", "Nasıl buldun?").Keep(panel.description),
                                       MainButton("Gönder").OnPress(panel, &CommentEditorPanel::Send),
                                   }));
    panel.title->characterLimit = TitleLimit;
    panel.title->onSubmit.Add(panel, [&panel] { panel.description->Focus(); });
    panel.description->characterLimit = DescriptionLimit;
}
