#include "widgets/back_button_controller.h"

namespace {

/// The places of the owner's object and its parents among their siblings, from the top: later paths paint later.
std::vector<int> PaintPath(const Entity& owner) {
    const auto* component = dynamic_cast<const Component*>(&owner);
    const SceneObject* object = component ? &component->object() : dynamic_cast<const SceneObject*>(&owner);
    std::vector<int> path;
    for (; object && object->parent(); object = object->parent())
        path.insert(path.begin(), object->siblingIndex());
    return path;
}

} // namespace

void BackButtonController::Queue(const QString& code, Ref<Entity> owner, std::function<void()> action) {
    Instance->_queue.push_back({code, std::move(owner), std::move(action)});
}

QString BackButtonController::Queue(Ref<Entity> owner, std::function<void()> action) {
    const QString code = RandomVariableGenerator::GetString();
    Queue(code, std::move(owner), std::move(action));
    return code;
}

void BackButtonController::Unqueue(const QString& code) {
    if (Instance)
        std::erase_if(Instance->_queue, [&](const BackButton& entry) { return entry.code == code; });
}

void BackButtonController::OnUpdate() {
    std::erase_if(_queue, [](const BackButton& entry) { return !entry.owner; });
    if (!Scene::Current().input.KeyWentDown(Input::BackKey) || _queue.empty() ||
        !InteractibilityController::AllowInput())
        return;
    const BackButton newest = _queue.back();
    if (!newest.action || _isCovered(newest))
        return;
    InteractibilityController::Taken(nullptr);
    newest.action();
    Unqueue(newest.code);
}

// A screen opened behind a block, after it, is as out of reach as those that were there before it.
bool BackButtonController::_isCovered(const BackButton& entry) const {
    const std::vector<int> path = PaintPath(*entry.owner);
    return std::ranges::any_of(
        _queue, [&](const BackButton& block) { return !block.action && PaintPath(*block.owner) > path; });
}
