/*
 * Sets the grid up once, on creation, from the canvas width at that moment.
 */
#include "widgets/grid_controller.h"

#include "widgets/theme.h"
#include "widgets/view_helpers.h"

void GridController::OnCreated() {
    constexpr int columns = 3;
    constexpr float captionHeight = 50;
    // Three columns have four gaps, counting both edges: (750 - 4 * 30) / 3 = 210.
    const float width = (CanvasSize().x - (columns + 1) * space::List) / columns;

    auto& grid = object().GetOrAdd<GridLayoutGroup>();
    grid.columns = columns;
    grid.cellSize = {width, width + captionHeight};
    grid.spacing = space::List;
    grid.padding = {space::List, 0, space::List, space::List};
}
