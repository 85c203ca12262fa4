#include "widgets/back_button_controller.h"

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
    if (!newest.action)
        return;
    newest.action();
    Unqueue(newest.code);
}
