/*
 * Works out the spacer's height anew each frame, so that it follows rows that are resized, shown
 * or hidden.
 */
#include "widgets/gap_controller.h"

#include "widgets/view_helpers.h"

void GapController::OnLateUpdate() {
    const VerticalLayoutGroup& column = *object().GetInParents<VerticalLayoutGroup>();
    const float spacing = column.spacing();
    float free =
        CanvasSize().y * rectTransform->rect.anchorMax().y - excess - column.padding().top - column.padding().bottom;
    const auto rows = column.object().children();
    for (const Ref<SceneObject>& row : rows)
        if (row.get() != &object() && row->activeSelf())
            free -= row->rect.size().y + (row == rows.back() ? 0 : spacing);
    // At -spacing the spacer cancels one of the two gaps around it: with a spacing of 10, -10 + 20
    // leaves a single gap.
    rect().sizeDelta = {rect().sizeDelta().x, std::max(free - 2 * spacing, -spacing)};
}
