/*
 * Lets the user write a title and a description for the selected food, starting from their own
 * comment if one is loaded. Show fills the fields and starts the routine that brings the view in.
 * The main button then leads to _Send, which calls the backend and hides the panel, while the
 * close button takes the same path with false and only closes.
 */
#include "screens/overlays/comment_editor_panel.h"

#include "screens/overlays/editor_page.h"
#include "shell/shell.h"

namespace {

constexpr int TitleLimit = 60;
constexpr int DescriptionLimit = 500;

} // namespace

void CommentEditorPanel::Show() {
    const QList<Comment>& comments = Root().comments;
    // Without a comment by this user, an empty one clears what the last opening left in the
    // fields.
    const auto found = std::ranges::find(comments, Firebase().firebaseUser->code, &Comment::userCode);
    const Comment own = found == comments.end() ? Comment() : *found;
    inputField1->SetText(own.title);
    inputField2->SetText(own.description);
    StartRoutine(_Open());
}

void CommentEditorPanel::RunDoubleTextField(bool state) {
    if (InteractibilityController::AllowInput())
        ForceRunDoubleTextField(state);
}

void CommentEditorPanel::ForceRunDoubleTextField(bool state) {
    if (!state)
        return ForceRun();
    const QString title = inputField1->text().trimmed();
    const QString description = inputField2->text().trimmed();
    if (!title.isEmpty() && !description.isEmpty())
        StartRoutine(_Send(title, description));
}

Routine CommentEditorPanel::_Open() {
    co_await _Show();
    inputField1->Focus();
}

// The strings are taken by value because the routine outlives the caller's locals while it waits
// for the backend.
Routine CommentEditorPanel::_Send(QString title, QString description) {
    const InputLock lock;
    BackendCall call;
    co_await call.Run(&FirebaseController::Comment, Root().activeAddress()->cityCode, Root().selectedRestaurantCode,
                      Root().selectedFoodCode, title, description);
    if (!call.failed())
        Toast("COMMENT");
    // Reached after a failure too; only the toast depends on success.
    co_await _Hide();
}

void BuildCommentEditorPanel(SceneObject& object) {
    auto& panel = object.Add<CommentEditorPanel>();
    const std::vector fields{Field("Başlık").Keep(panel.inputField1),
                             TextArea("Description", "Nasıl buldun?").Keep(panel.inputField2)};
    AddPanelView(panel, EditorPage(Label("Yorumun", style::SheetTitle), fields, "Gönder",
                                   [&panel](bool state) { panel.RunDoubleTextField(state); }));
    panel.inputField1->characterLimit = TitleLimit;
    panel.inputField1->onSubmit.Add(panel, [&panel] { panel.inputField2->Focus(); });
    panel.inputField2->characterLimit = DescriptionLimit;
}
