#include "shell/sheet_view.h"

#include "widgets/widgets.h"

void AddSheetView(SheetScreen& screen, Piece backdrop, Piece sheet) {
    SceneObject& object = screen.object();
    SceneObject& behind = Stack({std::move(backdrop), CloseButton().OnPress(screen, &OverlayScreen::Run)})
                              .Named("Backdrop")
                              .Solid()
                              .Into(object);
    SceneObject& front = sheet.Into(object);

    // A sheet that is swiped away leaves without the screen's clip, so the backdrop has one of its own.
    Animation& fade = AddClip(behind, "Fade", {FadeIn(behind)});
    AddClip(object, "OverlayMove", {FadeIn(behind), RiseIn(front)});

    ScrollRectInterceptor& interceptor = *front.Get<ScrollRectInterceptor>();
    interceptor.isDismissible = true;
    interceptor.OnDismissed.Add(screen, [&screen, &fade] {
        AnimationHelper::PlayBackwards(fade, "Fade");
        screen.OnDismissed();
    });
}
