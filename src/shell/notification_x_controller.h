#pragma once

#include "orvane/orvane.h"
#include "shell/loader.h"
#include "widgets/notification_controller.h"

#include <optional>

/// Pages through the gateway's announcements. It closes only once the backend knows that they have been seen.
class NotificationXController final : public Component {
public:
    Ref<Text> title;
    Ref<Text> text;
    Ref<Text> action;         ///< the forward button's label
    Ref<SceneObject> button;  ///< the back button
    Ref<Animation> animation; ///< on the content, with the clip "Fade"

    void SetSelf() { StartRoutine(_SetSelf()); }
    /// True pages forward, or closes on the last page; false pages back.
    void Run(bool state);
    void ForceRun(bool state);

private:
    void OnCreated() override;
    void OnDestroy() override;
    Routine _SetSelf();
    Routine _Turn(int index);
    Routine _Close();
    Routine _Slide(bool isIn);
    void _Fill();

    int _index = 0;
    std::optional<LoaderController::Suspension> _loaderSuspension;
    std::optional<NotificationController::Hold> _offerHold;
};
