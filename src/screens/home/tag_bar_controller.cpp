/*
 * Keeps the underline on the active chip, which it looks up anew among the chips below its parent.
 * SetSelf places the line at once, while a tag change scrolls the strip and glides the line there.
 */
#include "screens/home/tag_bar_controller.h"

#include "screens/home/tag_controller.h"
#include "screens/home/tags_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

/// The left edge and the width, as x and y, so that one tween moves both.
Vector2 SpanOf(const TagController& chip) {
    return {chip.rect().bounds().min.x, chip.rect().size().x};
}

} // namespace

void TagBarController::SetSelf() {
    _coroutine.Stop();
    if (const Ref<TagController> chip = _target())
        _Place(SpanOf(*chip));
}

void TagBarController::OnTagChanged() {
    const Ref<TagController> chip = _target();
    if (!chip)
        return;
    TagsController& strip = *object().GetInParents<TagsController>();
    const Vector2 target = SpanOf(*chip);
    const qsizetype index = Root().tags.indexOf(chip->m_tag);
    // The first and last tags go to the strip's ends, and a sole tag counts as the first. Others
    // are centred: at a width of 1000, a chip 200 wide at x 600 asks for 500 - 700 = -200.
    if (index == 0 || index == Root().tags.size() - 1)
        strip.Run(index > 0);
    else
        strip.Run(Root().width() / 2 - (target.x + target.y / 2));

    // The glide starts where the line is now, so a change during a glide causes no jump.
    const Vector2 span{rect().anchoredPosition().x, rect().sizeDelta().x};
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, span, target, [this](Vector2 at) { _Place(at); }));
}

void TagBarController::OnCreated() {
    Root().OnTagChanged.Add(this, &TagBarController::OnTagChanged);
}

Ref<TagController> TagBarController::_target() const {
    for (const Ref<TagController>& chip : object().parent()->GetAllInChildren<TagController>(true))
        if (chip->isActive())
            return chip;
    return nullptr;
}

void TagBarController::_Place(Vector2 span) {
    rect().anchoredPosition = {span.x, rect().anchoredPosition().y};
    rect().sizeDelta = {span.y, rect().sizeDelta().y};
}
