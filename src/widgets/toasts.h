#pragma once

#include "widgets/notification_controller.h"
#include "widgets/piece.h"

/// The three toasts, for the top of the scene.
Piece Toasts();

/// Shows a timed message.
void ShowToast(const QString& text, bool persistent = false);
/// Shows the string table's text for `code`.
void Toast(const QString& code);
/// The same, and calls `onHidden` once when that message hides, by a tap or by its time, if `owner` still lives.
/// It is not called when another message takes the place of this one.
void Toast(const QString& code, Ref<Entity> owner, std::function<void()> onHidden);
/// Asks the string table's question for `code`. `onAnswer` is called once, if `owner` still lives.
void Ask(Ref<Entity> owner, const QString& code, std::function<void(bool)> onAnswer);
