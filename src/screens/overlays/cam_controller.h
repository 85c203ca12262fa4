#pragma once

#include "orvane/orvane.h"
#include "platform/camera.h"

/// Runs the camera, and reads QR codes in its frames, for as long as its object is active.
class CamController final : public Component {
public:
    /// Raised again and again while a code is in sight.
    StringCallback OnCodeFinished;
    /// The camera has given up.
    Event<platform::Camera::Fault> OnFault;

    Ref<RawImage> preview;

private:
    void OnEnable() override { StartRoutine(_Film()); }

    Routine _Film();
    Routine _Read();
};
