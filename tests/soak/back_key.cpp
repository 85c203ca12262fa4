/*
 * Judges each back key press by comparing two frames: the question noted at the end of the
 * previous check and the answers heard since. Check has to run between any two frames, or a press
 * and its answer fall apart.
 */
#include "soak/back_key.h"

#include "orvane/controllers/interactibility_controller.h"

namespace soak {

using Kestrelworks::Orvane::Controllers::InteractibilityController;

void BackKey::OnLaunch() {
    _answers.clear();
    _answerable.clear();
}

void BackKey::Check() {
    if (!Scene::Exists() || !NotificationController::YesNoNotificationController)
        return;
    NotificationController& question = *NotificationController::YesNoNotificationController;
    // A relaunch brings a new controller, so listening starts again; the comparison prevents
    // adding the handler twice to the same one.
    if (_heard != NotificationController::YesNoNotificationController) {
        _heard = NotificationController::YesNoNotificationController;
        question.OnResponse.Add([this](bool isYes) { _answers.push_back(isYes); });
    }
    if (_phone.scene().input.KeyWentDown(Input::BackKey) && !_answerable.isEmpty()) {
        if (_answers.empty())
            _phone.Fail(QString("The back key left \"%1\" unanswered.").arg(_answerable));
        if (_answers.front())
            _phone.Fail(QString("The back key answered yes to \"%1\".").arg(_answerable));
        ++_answered;
    }
    _answers.clear();
    // Noted for the next check, because a press closes the question within its own frame. While
    // input is locked the text stays empty, and a press is not judged.
    _answerable = question.state && !InteractibilityController::IsLocked() ? question.text->text() : QString();
}

} // namespace soak
