#pragma once

#include "app_support/app_phone.h"

namespace soak {

/// Fails the phone when the app takes typing while its input is locked: the focused field's text may change only in
/// a frame that begins or ends with the gate open, for while it is closed the letters wait for the page on its way.
class LockedInput {
public:
    explicit LockedInput(AppPhone& phone) : _phone(phone) {}

    /// A new run of the app begins.
    void OnLaunch() { _field = {}; }
    /// Before each frame.
    void Check();

private:
    AppPhone& _phone;
    Ref<KeyHandler> _field; ///< focused before the last frame, when its text was `_text`
    QString _text;
    bool _wasLocked = false;
};

} // namespace soak
