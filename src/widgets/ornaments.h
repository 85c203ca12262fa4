#pragma once

#include "widgets/piece.h"

/// How far a page's wordmark stands below the top of the screen, under its inset. The splash's stands there too, so
/// that it never moves when the first page comes in over it.
inline constexpr float WordmarkTop = 84;

/// "tavrin." over its motto.
Piece Wordmark(Align align);
/// A turning arc.
Piece Spinner(Color color, float side = dimen::Tap);
/// A round, white picture for a restaurant's logo.
Piece LogoDisc(float side = dimen::Logo);
/// Says why a list is empty.
Piece EmptyState(const QString& emoji, const QString& text);

/// A band of light that sweeps over its parent while it is active. It starts hidden.
Piece Shine(Corners radius, Color light = color::Paper);
/// Shows `shine` for two seconds every few seconds, until it is stopped.
Routine ShineLoop(Ref<SceneObject> shine);
