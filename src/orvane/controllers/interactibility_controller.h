#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/scene_static.h"
#include "orvane/app_colors.h"

#include <functional>
#include <source_location>
#include <vector>

namespace Kestrelworks::Orvane::Controllers {

/// One lock of the input gate, and who took it.
struct InteractibilityData {
    QString code;
    bool isPersistant = false;
    QString callerMemberName;
    QString callerFilePath;
    int callerLineNumber = -1;
};

/// The input gate: handlers ask `AllowInput`, and whatever changes the view holds a lock (see `InputLock`).
/// A burst of refusals, or a long time since the last reset, drops the locks that are not persistent; `Reset` drops
/// them all. The gate begins locked, until the first `Reset`.
class InteractibilityController final : public Singleton<InteractibilityController, AppColors> {
public:
    /// The gate's state, mirrored each frame while debugging.
    struct Debugger {
        bool allowInput = false;
        bool hasInput = false;
        std::vector<InteractibilityData> interactibilityTracker;
    };

    static constexpr Vector2 NoPosition{-1, -1};

    float autoResetDuration = 10;
    Debugger debugger;

    // Sampled once a frame.
    static SceneStatic<bool> HasInput;
    static SceneStatic<bool> IsInputStart;
    static SceneStatic<bool> IsInputEnd;
    static SceneStatic<Vector2> InputPosition; ///< screen pixels from the bottom left
    /// Told as a handler acts on a tap or a drag, with the object that takes it, or on the back key, with null: tests
    /// hold the app to its gate with it.
    static SceneStatic<std::function<void(const SceneObject* target)>> OnInputTaken;

    /// Whether no lock is held. A refusal counts towards an automatic reset.
    static bool AllowInput();
    /// The opposite, for those who only look: it counts as no refusal.
    static bool IsLocked() { return !IsReady() || !Instance->_locks.empty(); }
    /// Takes a lock and returns its code, which is a random one unless given.
    static QString Queue(QString code = {}, bool persistant = false,
                         std::source_location caller = std::source_location::current());
    static void Release(const QString& code);
    /// Raises `OnInputTaken`.
    static void Taken(const SceneObject* target);

    static void DisableScreensaver();
    static void EnableScreensaver();
    static bool AllowScreensaver();

private:
    Routine _Setup() override;
    void _Reset() override;
    void OnUpdate() override;

    void _Sample();
    void _InteractibilityRequested();
    void _AutoReset();

    double _autoResetTime = 0;
    std::vector<InteractibilityData> _locks;
    std::vector<double> _refusals; ///< milliseconds since 1970
};

} // namespace Kestrelworks::Orvane::Controllers
