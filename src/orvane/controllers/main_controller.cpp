#include "orvane/controllers/main_controller.h"

namespace Kestrelworks::Orvane::Controllers {

SceneStatic<Language> MainController::Language;
SceneStatic<Theme> MainController::Theme;

void MainController::SetLanguage(Controllers::Language currentLanguage) {
    const auto previous = std::exchange(*Language, currentLanguage);
    if (Instance && previous != currentLanguage)
        Instance->onLanguageChanged.Invoke(previous, currentLanguage);
}

void MainController::SetTheme(Controllers::Theme currentTheme) {
    const auto previous = std::exchange(*Theme, currentTheme);
    if (Instance && previous != currentTheme)
        Instance->onThemeChanged.Invoke(previous, currentTheme);
}

} // namespace Kestrelworks::Orvane::Controllers
