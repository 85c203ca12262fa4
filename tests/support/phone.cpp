#include "support/phone.h"

#include "engine/ui/scroll_view.h"
#include "support/sight.h"

#include <stdexcept>

using namespace engine;

namespace {
constexpr int FramesBetweenLooks = 3;
constexpr double TapSeconds = 0.2;
} // namespace

Phone::~Phone() = default;

void Phone::Launch(const Template& build) {
    Close();
    _device = machine.Boot();
    _scene = std::make_unique<Scene>(*_device);
    _scene->canvas().AddChild("App", build);
}

void Phone::Close() {
    if (_scene)
        _scene->Quit();
    Kill();
}

void Phone::Kill() {
    _scene.reset();
    _device.reset();
}

void Phone::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        machine.clock.Advance(1.0 / _scene->display.targetFrameRate);
        _Frame();
    }
}

void Phone::Wait(double seconds) {
    for (const double end = machine.clock.seconds() + seconds - 1e-6; machine.clock.seconds() < end;)
        Step();
}

void Phone::WaitUntil(const std::function<bool()>& condition, const QString& what, double patience) {
    for (const double end = machine.clock.seconds() + patience; !condition(); Step(FramesBetweenLooks))
        if (machine.clock.seconds() > end)
            Fail(QString("Waited %1 s for %2.").arg(patience).arg(what));
}

void Phone::WaitFor(const QString& label, double patience) {
    WaitUntil([&] { return Sees(label); }, '"' + label + '"', patience);
}

void Phone::WaitForNo(const QString& label, double patience) {
    WaitUntil([&] { return !Sees(label); }, '"' + label + "\" to go", patience);
}

void Phone::WaitUntilIdle() {
    // One busy spell often follows another within a frame or two.
    int calmLooks = 0;
    WaitUntil([&] { return !isBusy || (calmLooks = isBusy() ? 0 : calmLooks + 1) >= 3; }, "the app to take input");
}

bool Phone::Sees(const QString& label) const {
    return !Seen(*_scene, label).empty();
}

bool Phone::Shows(const QString& label) const {
    return !Seen(*_scene, label).empty();
}

QStringList Phone::VisibleTexts() const {
    QStringList texts;
    if (!_scene)
        return texts; // the app is closed
    for (const Sighting& sighting : Survey(*_scene))
        if (!sighting.text.isEmpty() && sighting.isSeen())
            texts << sighting.text;
    return texts;
}

Vector2 Phone::Locate(const QString& label, int index) {
    WaitUntilIdle();
    std::optional<Vector2> place;
    WaitUntil(
        [&] {
            const auto seen = isBusy && isBusy() ? std::vector<Sighting>() : Seen(*_scene, label);
            const auto before = place;
            place = index < std::ssize(seen) ? std::optional(seen[index].centre()) : std::nullopt;
            return place && before && (*place - *before).lengthSquared() < 1;
        },
        '"' + label + "\" to be within reach");
    return *place;
}

void Phone::Tap(const QString& label, int index) {
    const Vector2 position = Locate(label, index);
    if (!HitTest(_scene->canvas(), position))
        Fail('"' + label + "\" takes no taps.");
    TapAt(position);
}

void Phone::TapAt(Vector2 position) {
    _Stroke(position, {}, 0, 2);
    Wait(TapSeconds);
}

void Phone::Touch(const QString& label, int index) {
    _Stroke(Locate(label, index), {}, 0, 2);
}

void Phone::Drag(Vector2 from, Vector2 by, double seconds) {
    WaitUntilIdle();
    _Stroke(from, by, int(seconds * 60), 30);
}

void Phone::Flick(Vector2 from, Vector2 by) {
    WaitUntilIdle();
    _Stroke(from, by, 3, 0);
}

void Phone::ScrollTo(const QString& label) {
    WaitUntilIdle();
    WaitUntil(
        [&] {
            const auto seen = Seen(*_scene, label);
            if (!seen.empty() && seen.front().visible.height() + 1 > std::min(seen.front().box.height(), 300.0))
                return true;
            const auto survey = Survey(*_scene);
            for (const Sighting& sighting : survey | std::views::reverse) {
                const bool matches = sighting.text.contains(label) || sighting.object->name == label;
                const auto view = matches ? sighting.object->GetInParents<ScrollView>() : nullptr;
                if (!view)
                    continue;
                const Sighting& list = *std::ranges::find(survey, &view->object(), &Sighting::object);
                if (!list.isSeen())
                    continue;
                const QPointF away = sighting.box.center() - list.visible.center();
                _scene->input.Wheel(list.centre(), {0, -float(view->axis == Axis::Vertical ? away.y() : away.x())});
                Wait(0.6);
                break;
            }
            return false;
        },
        '"' + label + "\" to scroll into view");
}

void Phone::Type(const QString& text) {
    WaitUntil([this] { return bool(_scene->input.focus()); }, "a field to type in");
    for (const char32_t character : text.toUcs4()) {
        TypeAtOnce(character);
        Step();
    }
}

void Phone::TypeAtOnce(char32_t character) {
    const auto key = Qt::Key(QChar::toUpper(character));
    _scene->input.KeyDown({.key = key, .text = QString::fromUcs4(&character, 1)});
    _scene->input.KeyUp(key);
}

void Phone::Fill(const QString& label, const QString& text) {
    Tap(label);
    Type({});
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    Type(text);
}

void Phone::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    _scene->input.KeyDown({.key = key, .modifiers = modifiers});
    Step();
    _scene->input.KeyUp(key);
    Step();
}

void Phone::PressBack() {
    WaitUntilIdle();
    PressKey(Input::BackKey);
}

void Phone::Fail(const QString& problem) const {
    throw std::runtime_error((problem + "\nOn screen:\n  " + VisibleTexts().join("\n  ")).toStdString());
}

void Phone::_Stroke(Vector2 from, Vector2 by, int steps, int restingFrames) {
    _scene->input.Press(from);
    Step();
    for (int step = 1; step <= steps; ++step) {
        _scene->input.Move(from + by * (float(step) / float(steps)));
        Step();
    }
    Step(restingFrames);
    _scene->input.Release(from + by);
    Step();
}
