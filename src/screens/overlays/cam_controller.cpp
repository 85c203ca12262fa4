#include "screens/overlays/cam_controller.h"

#include "platform/qr_reader.h"

Routine CamController::_Film() {
    preview->SetTexture({});
    const std::unique_ptr<platform::Camera> camera = CurrentDevice().system.OpenCamera();
    const RoutineHandle reader = StartRoutine(_Read());
    while (camera->fault() == platform::Camera::Fault::None) {
        FramerateOptimiser::IncreaseFramerate();
        if (const QImage frame = camera->frame(); frame.cacheKey() != preview->texture().cacheKey())
            preview->SetTexture(frame);
        co_await NextFrame;
    }
    reader.Stop();
    OnFault.Invoke(camera->fault());
}

Routine CamController::_Read() {
    // The page is still sliding in, and the camera finding its focus.
    co_await Constants::WaitForHalfSecond;
    while (true) {
        std::future<QString> reading = platform::ReadQrCode(preview->texture());
        // Many times what a reading takes, so the answer is there without a wait.
        co_await Constants::WaitForQuarterSecond;
        if (const QString text = reading.get(); !text.isEmpty())
            OnCodeFinished.Invoke(text);
    }
}
