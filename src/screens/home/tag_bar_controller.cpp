#include "screens/home/tag_bar_controller.h"

#include "screens/home/tag_controller.h"
#include "screens/home/tags_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

void TagBarController::SetSelf() {
    _coroutine.Stop();
    _Place(_target().value_or(Vector2()));
}

void TagBarController::OnTagChanged() {
    const std::optional<Vector2> target = _target();
    if (!target)
        return;
    object().GetInParents<TagsController>()->Run(Root().width() / 2 - (target->x + target->y / 2));

    const Vector2 span{rect().anchoredPosition().x, rect().sizeDelta().x};
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, span, *target, [this](Vector2 at) { _Place(at); }));
}

void TagBarController::OnCreated() {
    Root().OnTagChanged.Add(this, &TagBarController::OnTagChanged);
}

std::optional<Vector2> TagBarController::_target() const {
    for (const Ref<TagController>& chip : object().parent()->GetAllInChildren<TagController>(true))
        if (chip->isActive())
            return Vector2{chip->rect().bounds().min.x, chip->rect().size().x};
    return std::nullopt;
}

void TagBarController::_Place(Vector2 span) {
    rect().anchoredPosition = {span.x, rect().anchoredPosition().y};
    rect().sizeDelta = {span.y, rect().sizeDelta().y};
}
