#pragma once

#include "engine/scene/scene.h"
#include "support/printers.h"
#include "support/test_machine.h"

/// A phone without a screen. It runs a real scene on the test clock, and acts only as a person can.
///
/// A `label` is a text on screen or an object's name; an exact match is preferred to a text that contains it.
/// A step that cannot be done throws, which fails the test, and says what is on screen.
class Phone {
public:
    /// The longest that a step waits, in app time.
    static constexpr double Patience = 30;

    virtual ~Phone();

    TestMachine machine;
    /// While this holds, the phone waits before it acts, as a person waits for a loader.
    std::function<bool()> isBusy;

    /// Starts a run of the app: a new scene, with `build` under an object named "App".
    void Launch(const engine::Template& build = {});
    /// Quits the app. Its files stay.
    void Close();
    /// Ends the app without warning, as the system may.
    void Kill();

    engine::Scene& scene() const { return *_scene; }
    engine::SceneObject& root() const { return _scene->canvas().child(0); }
    platform::Device& device() const { return *_device; }

    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const QString& what, double patience = Patience);
    void WaitFor(const QString& label, double patience = Patience);
    void WaitForNo(const QString& label, double patience = Patience);
    void WaitUntilIdle();

    /// Whether it is on screen now, and not covered.
    bool Sees(const QString& label) const;
    /// Whether any of it is on screen now, covered or not.
    bool Shows(const QString& label) const;
    /// The texts that can be seen, in the order in which they are painted.
    QStringList VisibleTexts() const;
    /// The middle of the `index`th match, once it can be seen and has come to rest.
    engine::Vector2 Locate(const QString& label, int index = 0);

    void Tap(const QString& label, int index = 0);
    void TapAt(engine::Vector2 position);
    /// Taps and is done at once, without waiting for what the tap does: for a film of its motion.
    void Touch(const QString& label, int index = 0);
    /// A drag that ends at rest, so that nothing coasts on.
    void Drag(engine::Vector2 from, engine::Vector2 by, double seconds = 0.5);
    /// A quick drag of three steps, let go while it moves.
    void Flick(engine::Vector2 from, engine::Vector2 by);
    /// Turns the wheel over the list that holds `label` until it shows.
    void ScrollTo(const QString& label);

    void Type(const QString& text);
    /// Presses the key of one character, whether or not a field has the focus; the next frame takes it.
    void TypeAtOnce(char32_t character);
    /// Taps the field, and replaces its text.
    void Fill(const QString& label, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressBack();

    /// Saves build/screens/<name>.png.
    QImage Screenshot(const QString& name);

    [[noreturn]] void Fail(const QString& problem) const;

private:
    /// One frame of the scene, once the clock has moved on.
    virtual void _Frame() { _scene->Step(); }
    void _Stroke(engine::Vector2 from, engine::Vector2 by, int steps, int restingFrames);

    std::unique_ptr<platform::Device> _device;
    std::unique_ptr<engine::Scene> _scene;
};
