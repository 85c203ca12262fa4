#pragma once

#include "app_support/app_phone.h"
#include "widgets/notification_controller.h"

namespace soak {

/// Fails the phone when the back key breaks the app's rule for a question: a press while it shows and takes input
/// answers it, and answers no.
class BackKey {
public:
    explicit BackKey(AppPhone& phone) : _phone(phone) {}

    /// A new run of the app begins.
    void OnLaunch();
    /// Between any two frames: the key answers in the frame in which it is pressed.
    void Check();
    /// How often the key answered a question.
    QString Report() const { return QString("back key: %1 questions answered no").arg(_answered); }

private:
    AppPhone& _phone;
    Ref<NotificationController> _heard; ///< the question whose answers it hears
    std::vector<bool> _answers;         ///< given in the last frame
    QString _answerable;                ///< the question that showed before the last frame, with input open
    int _answered = 0;
};

} // namespace soak
