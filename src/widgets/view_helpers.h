#pragma once

#include "orvane/orvane.h"

Vector2 CanvasSize();
void SetAnchoredY(Rect& rect, float y);

/// Lets a frame pass, in which new rows start and cleared ones go, and then lays out what has changed.
Routine FormatLayout();

/// Black or white, whichever reads better on `background`.
Color ContrastColour(Color background);
void SetTextColours(Color background, const std::vector<Ref<Text>>& texts);
void SetImageColours(Color background, const std::vector<Ref<Image>>& images);

/// Stops the routine, and every tween of the tweener if there is one.
void TerminateCoroutines(const RoutineHandle& routine, const Ref<LerperController>& lerperController);

// Both block input while they wait.
Routine WaitFor(float seconds);
Routine WaitHalfSecond();
