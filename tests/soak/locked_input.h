#pragma once

#include "app_support/app_phone.h"

namespace soak {

/// Fails the phone when the app takes input while its input is locked: a tap on a button, a drag of a sheet or the
/// back key that a handler acts on, or typing into a field that had the focus before the gate closed. Its text may
/// change by typing only in a frame that begins or ends with the gate open, for while it is closed the letters wait for
/// the page on its way; the app's own routines may set it at any time.
class LockedInput {
public:
    explicit LockedInput(AppPhone& phone) : _phone(phone) {}

    /// A new run of the app begins.
    void OnLaunch();
    /// Before each frame.
    void Check();

private:
    void _Taken(const SceneObject* target);

    AppPhone& _phone;
    Ref<KeyHandler> _field;   ///< focused before the last frame, when its text was `_text`
    Ref<KeyHandler> _settled; ///< focused before the last frame that began with the gate open
    QString _text;
    bool _wasLocked = false;
    bool _wasTyped = false; ///< whether the last frame had typing to take
    QString _taken;         ///< what a handler acted on while the gate was closed
};

} // namespace soak
