#pragma once

#include "engine/scene/geometry.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace engine {

/// One line of plain text over everything else, for this frame only. It needs no object and no layout.
struct FrameLabel {
    QRectF box; ///< screen pixels from the top left; the text starts at the left, in the middle, and may overflow
    QString text;
    int pixelSize = 20;
};

/// What the scene asks of whatever shows it: a window, or a test.
struct Display {
    /// The canvas is always this wide; its height follows the screen's shape.
    Vector2 referenceResolution{750, 1500};
    int targetFrameRate = 60;
    /// Only every so many frames is painted.
    int renderInterval = 1;
    bool isCursorVisible = true;
    /// When valid, the app wants the whole screen, at this resolution.
    QSize fullScreenResolution;

    std::vector<FrameLabel> labels;

    /// Set by any change that might be visible. The frame then clears it and calls `present`.
    bool needsPaint = true;
    std::function<void()> present;
};

} // namespace engine
