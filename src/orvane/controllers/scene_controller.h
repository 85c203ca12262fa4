#pragma once

#include "engine/scene/scene_object.h"
#include "orvane/controllers/main_controller.h"

#include <QStringList>

#include <vector>

namespace Kestrelworks::Orvane::Controllers {

/// Marks a child that survives when `Populate` clears its parent.
class ClearController final : public Component {};

/// Makes screens and rows from templates, and keeps the screen's settings. Its reset opens the input gate.
/// A path that names no template throws.
class SceneController final : public Singleton<SceneController, MainController> {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// Toggled by F1, and kept between runs.
    bool hideCursor = false;
    /// Unless zero, the app takes the whole screen at this resolution.
    Vector2 resolution;

    /// Set once the root view is built.
    static SceneStatic<bool> CanOptimise;

    // Without a name the object gets a random one; without a parent it goes on the canvas.
    static Ref<SceneObject> InstantiateGameObject(const QString& path, const QString& name = {},
                                                  const Ref<SceneObject>& parent = nullptr);
    static Ref<SceneObject> InstantiateGameObject(const Template& build, const QString& name = {},
                                                  const Ref<SceneObject>& parent = nullptr);

    /// Makes one child for each data string, and hands that to its `SetSelf`. A child is named by its number in the
    /// parent, where those just cleared still count, and `name`: "001City". A single one with a name has no number.
    static Objects Populate(const Template& build, const QStringList& data, SceneObject& parent, bool clear = true,
                            const QString& name = {});
    static Objects Populate(const Template& build, const QString& data, SceneObject& parent, bool clear = true,
                            const QString& name = {});
    static Objects Populate(const QString& path, const QStringList& data, SceneObject& parent, bool clear = true,
                            const QString& name = {});
    static Objects Populate(const QString& path, const QString& data, SceneObject& parent, bool clear = true,
                            const QString& name = {});

private:
    void _Reset() override;
    void OnUpdate() override;
};

} // namespace Kestrelworks::Orvane::Controllers
