#pragma once

#include "screens/overlays/cam_controller.h"
#include "screens/overlays/full_screen_panel.h"

/// The scanner that makes the user a restaurant's client: an information page, and beside it the camera page.
class QRCodePanel final : public FullScreenPanel {
public:
    /// On while the camera page shows.
    Ref<ProceduralAnimator> pages;
    /// Carries the `CamController`.
    Ref<SceneObject> camera;

    void Show();
    /// True is the scan button, which asks for the camera; false closes the panel.
    void RunQRCode(bool state);
    void ForceRunQRCode(bool state);
    /// The toast about a camera that is refused for good has gone.
    void OnRunQRCodeClick();
    void OnCodeFinished(QString data);
    void OnCameraFault(platform::Camera::Fault fault);

private:
    void OnStart() override;

    Routine _Scan();
    Routine _Check(QString data);
    Routine _Redeem(QString data);
    Routine _Close() override;

    RoutineHandle _check;
    double _timer = 0; ///< when the last check ended
    QString _previous; ///< the last text checked
};

void BuildQRCodePanel(SceneObject& object);
