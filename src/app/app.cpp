#include "app/app.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"

#include <algorithm>

using namespace engine;

namespace {

// Height over width. A window of another shape gets bars.
constexpr double SquattestShape = 16.0 / 9;
constexpr double TallestShape = 2.4;

platform::DeviceProfile Profile(const Options& options) {
    platform::DeviceProfile profile = platform::DesktopProfile(options.dataFolder);
    const int width = options.windowSize.width();
    profile.screen = {width,
                      std::clamp(options.windowSize.height(), int(width * SquattestShape), int(width * TallestShape))};
    return profile;
}

void BuildSplash(SceneObject& splash) {
    splash.Add<Image>().color = Color::Rgb(0xF5A800);
    splash.Add<VerticalLayoutGroup>().justify = Align::Centre;
    const auto addLine = [&](const QString& words, float size, Font::Weight weight) {
        Text& text = splash.AddChild("Line").Add<Text>();
        text.isRich = true;
        text.text = words;
        text.font = {.weight = weight};
        text.fontSize = size;
        text.color = Color::Rgb(0x1F1A17);
        text.align = Align::Centre;
    };
    addLine("tavrin<color=#D3212D>.</color>", 140, Font::Weight::Heavy);
    addLine("Mahallenin lezzetleri kapında.", 34, Font::Weight::SemiBold);
}

} // namespace

App::App(const Options& options)
    : _device(Profile(options), _clock, _transport, _system), _scene(_device),
      _window(_scene, "Tavrin", options.windowSize) {
    _scene.canvas().AddChild("Splash", BuildSplash);
}
