#include "orvane/controllers/scene_controller.h"

#include "engine/scene/scene.h"
#include "orvane/controllers/instantiate_controller.h"
#include "orvane/optimisers/memory_optimiser.h"
#include "orvane/utilities/random_variable_generator.h"
#include "orvane/utilities/string_helper.h"

#include <stdexcept>

namespace Kestrelworks::Orvane::Controllers {

namespace {

constexpr int RowNumberDigits = 3;

QString CursorFile() {
    return CurrentDevice().profile.persistentDataPath + "/HideCursor.txt";
}

Template LoadTemplate(const QString& path) {
    Template build = IOController::LoadFromResources<Template>(path);
    if (!build && SceneController::IsReady())
        throw std::runtime_error("There is no template " + path.toStdString());
    return build;
}

void Clear(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.children())
        if (!child->Get<ClearController>())
            child->Destroy();
}

QString NextRowNumber(const SceneObject& parent) {
    return StringHelper::AddPrefix(QString::number(parent.childCount() + 1), "0", RowNumberDigits);
}

} // namespace

SceneStatic<bool> SceneController::CanOptimise;

Ref<SceneObject> SceneController::InstantiateGameObject(const QString& path, const QString& name,
                                                        const Ref<SceneObject>& parent) {
    return InstantiateGameObject(LoadTemplate(path), name, parent);
}

Ref<SceneObject> SceneController::InstantiateGameObject(const Template& build, const QString& name,
                                                        const Ref<SceneObject>& parent) {
    if (!IsReady())
        return nullptr;
    SceneObject& host = parent ? *parent : Scene::Current().canvas();
    return host.AddChild(name.isEmpty() ? RandomVariableGenerator::GetString() : name, build);
}

SceneController::Objects SceneController::Populate(const Template& build, const QStringList& data, SceneObject& parent,
                                                   bool clear, const QString& name) {
    if (!IsReady())
        return {};
    if (clear)
        Clear(parent);

    const bool isNumbered = name.isEmpty() || data.size() != 1;
    Objects rows;
    for (const QString& rowData : data) {
        SceneObject& row = parent.AddChild(isNumbered ? NextRowNumber(parent) + name : name, build);
        row.Get<InstantiateController>()->SetSelf(rowData);
        rows.emplace_back(row);
    }
    return rows;
}

SceneController::Objects SceneController::Populate(const Template& build, const QString& data, SceneObject& parent,
                                                   bool clear, const QString& name) {
    return Populate(build, QStringList{data}, parent, clear, name);
}

SceneController::Objects SceneController::Populate(const QString& path, const QStringList& data, SceneObject& parent,
                                                   bool clear, const QString& name) {
    return Populate(LoadTemplate(path), data, parent, clear, name);
}

SceneController::Objects SceneController::Populate(const QString& path, const QString& data, SceneObject& parent,
                                                   bool clear, const QString& name) {
    return Populate(LoadTemplate(path), data, parent, clear, name);
}

void SceneController::_Reset() {
    InteractibilityController::Reset();
    FramerateOptimiser::Reset();
    MemoryOptimiser::Reset();

    if (IOController::FileExists(CursorFile()))
        hideCursor = IOController::ReadAllText(CursorFile()).trimmed() == "true";
    Display& display = Scene::Current().display;
    display.isCursorVisible = !hideCursor;
    if (resolution != Vector2())
        display.fullScreenResolution = {int(resolution.x), int(resolution.y)};
}

void SceneController::OnUpdate() {
    Scene& scene = Scene::Current();
    if (!scene.input.KeyWentDown(Qt::Key_F1))
        return;
    hideCursor = scene.display.isCursorVisible;
    scene.display.isCursorVisible = !hideCursor;
    IOController::WriteAllText(hideCursor ? "true" : "false", CursorFile());
}

} // namespace Kestrelworks::Orvane::Controllers
