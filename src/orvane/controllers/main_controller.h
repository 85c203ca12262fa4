#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_static.h"
#include "orvane/optimisers/framerate_optimiser.h"

namespace Kestrelworks::Orvane::Controllers {

enum class Language { NULL_, EN, PT, ES, FR, DE, IT };
enum class Theme { NULL_, LIGHT, DARK };

// Raised with the previous value and the current one.
using OnLanguageChanged = Event<Language, Language>;
using OnThemeChanged = Event<Theme, Theme>;

/// The current language and theme.
class MainController final : public Singleton<MainController, FramerateOptimiser> {
public:
    OnLanguageChanged onLanguageChanged;
    OnThemeChanged onThemeChanged;
    Controllers::Language defaultLanguage = Controllers::Language::NULL_;

    static SceneStatic<Controllers::Language> Language;
    static SceneStatic<Controllers::Theme> Theme;

    // The value is stored even while there is no instance to raise the event.
    static void SetLanguage(Controllers::Language currentLanguage);
    static void SetTheme(Controllers::Theme currentTheme);

private:
    void _Reset() override { SetLanguage(defaultLanguage); }
};

} // namespace Kestrelworks::Orvane::Controllers
