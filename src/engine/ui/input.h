#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <variant>
#include <vector>

namespace engine {

struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text; ///< what the key types, if anything
    bool isRepeat = false;
};

/// What an input method hands over.
struct Composition {
    QString commit;  ///< finished text
    QString preedit; ///< text still being composed; it replaces the last such text
};

/// A component that takes typing while it has the focus.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;

    virtual void OnKey(const KeyStroke& stroke) = 0;
    virtual void OnComposition(const Composition& composition) = 0;
    virtual void OnFocusLost() = 0;
    /// Answers an input method. Rectangles are on the canvas, from its top left.
    virtual QVariant Query(Qt::InputMethodQuery query) const = 0;
};

/// The finger or mouse, and the keys. A window or a test feeds it at any time; the next frame acts on that.
class Input {
public:
    static constexpr Qt::Key BackKey = Qt::Key_Escape;

    // Positions are on the canvas, from its bottom left.
    void Press(Vector2 position) { _queue.emplace_back(PointerStep{PointerStep::Press, position}); }
    void Move(Vector2 position) { _queue.emplace_back(PointerStep{PointerStep::Move, position}); }
    void Release(Vector2 position) { _queue.emplace_back(PointerStep{PointerStep::Release, position}); }
    void Wheel(Vector2 position, Vector2 units) {
        _queue.emplace_back(PointerStep{PointerStep::Wheel, position, units});
    }
    void KeyDown(const KeyStroke& stroke) { _queue.emplace_back(stroke); }
    void KeyUp(Qt::Key key) { _queue.emplace_back(key); }
    void Compose(const Composition& composition) { _queue.emplace_back(composition); }
    /// Lets go of the pointer, without a click, and of every key: the window has lost them.
    void Cancel() { _queue.emplace_back(PointerStep{PointerStep::Cancel}); }
    /// Whether keys or text wait for the next frame.
    bool isTypingQueued() const;

    // The state in this frame.
    Vector2 pointerPosition() const { return _position; }
    bool isPointerHeld() const { return _isHeld; }
    bool pointerWentDown() const { return _frame.wentDown; }
    bool pointerWentUp() const { return _frame.wentUp; }
    Vector2 wheelDelta() const { return _frame.wheel; }
    bool isAnyKeyHeld() const { return !_heldKeys.isEmpty() || !_frame.keys.isEmpty(); }
    bool KeyWentDown(Qt::Key key) const { return _frame.keys.contains(key); }

    /// The focus is lost to another handler, or by a press outside its object.
    const Ref<KeyHandler>& focus() const { return _focus; }
    void SetFocus(const Ref<KeyHandler>& handler);
    /// Whether the app is still changing what shows, as a page that a tap opens may be. Meanwhile the field that had
    /// the focus before takes no typing: letters wait for a field that the page on its way focuses, or for the one
    /// that has the focus once the app has stopped, and other keys are dropped. No field takes the pointer.
    std::function<bool()> isBusy;
    bool busy() const { return isBusy && isBusy(); }

private:
    friend class Scene;

    struct PointerStep {
        enum Kind { Press, Move, Release, Wheel, Cancel } kind;
        Vector2 position;
        Vector2 scroll;
    };

    struct FrameState {
        bool wentDown = false;
        bool wentUp = false;
        Vector2 wheel;
        QSet<Qt::Key> keys;
    };

    void _Dispatch();
    void _Take(const PointerStep& step);
    void _Take(const KeyStroke& stroke);
    void _Take(Qt::Key released);
    void _Take(const Composition& composition);
    void _Keep(std::variant<KeyStroke, Composition> typing);
    /// Whether the focus takes typing now.
    bool _TakesTyping() const;
    /// Gives the typing kept to the focus, once it takes typing.
    void _GiveKept();
    void _Press(Vector2 position);
    void _Move(Vector2 position);
    void _Release(bool mayClick);

    std::vector<std::variant<PointerStep, KeyStroke, Qt::Key, Composition>> _queue;
    FrameState _frame;
    QSet<Qt::Key> _heldKeys;
    Ref<KeyHandler> _focus;
    Ref<KeyHandler> _settled; ///< the focus when the input of a frame last began with the app not busy
    /// Typing that came while nothing had the focus or the app was busy, since the last press: the tap may be opening
    /// a field that takes the focus once its motion has ended, and that field gets it.
    std::vector<std::variant<KeyStroke, Composition>> _unfocused;
    double _unfocusedSince = 0;

    Vector2 _position;
    Vector2 _pressPosition;
    double _pressTime = -1;
    int _presses = 0;
    bool _isHeld = false;
    bool _isDrag = false;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
};

} // namespace engine
