#include "screens/rewards/info_controller.h"

#include "screens/card_page.h"
#include "shell/shell.h"

namespace {

constexpr float StarSide = 150;

} // namespace

void InfoController::ToggleStart() {
    if (!InteractibilityController::AllowInput())
        return;
    if (proceduralAnimator->state)
        SetAccepted(false);
    else
        terms->Open();
}

void InfoController::Continue() {
    if (!InteractibilityController::AllowInput())
        return;
    CurrentDevice().settings.SetInt("Info_Rewards", 1);
    Root().Pop(false);
}

void InfoController::SetAccepted(bool isAccepted) {
    proceduralAnimator->Animate(isAccepted);
    simpleButtonController->Toggle(isAccepted ? BoolExtender::TRUE : BoolExtender::FALSE);
}

void BuildInfo(SceneObject& object) {
    auto& info = object.Add<InfoController>();
    Piece consent = CheckRow("Yıldız kurallarını okudum.")
                        .OnPress(info, &InfoController::ToggleStart)
                        .Keep(info.proceduralAnimator);
    Piece page =
        CardPage({CloseButton().OnPress(info, &OverlayScreen::Run), "Yıldız topla",
                  Label("Sipariş verdikçe kazan, yıldızlarınla öde.")},
                 {
                     Row({Emoji("🌟", StarSide)}).Along(Align::Centre),
                     Point("shopping_basket", "Siparişin tamamlanınca yıldızların hesabına geçer."),
                     Point("storefront", "Yıldızlar, kazandığın restoranda birikir ve orada geçer."),
                     Point("payments", "1 yıldız 1₺ değerindedir; siparişin tamamını öder."),
                     consent,
                     MainButton("Devam").OnPress(info, &InfoController::Continue).Keep(info.simpleButtonController),
                 });
    Stack({
              page,
              Terms("Yıldız kuralları", "texts/info", "Okudum, anladım").Keep(info.terms),
          })
        .Fill(color::DarkGold)
        .Solid()
        .Onto(object);
    info.simpleButtonController->Toggle(BoolExtender::FALSE);
    info.terms->OnAccepted.Add(info, [&info] { info.SetAccepted(true); });
    AddClip(object, "Info", {RiseIn(object)});
}
