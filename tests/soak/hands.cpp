/*
 * Plays a customer's touches, keys and typing on the phone, both the plain ones and the reckless
 * ones. Acts aimed at something look at the screen through a fresh `Glance`, draw place and timing
 * from the dice, and go to the scene's input through `_Touch`, `_Stroke` and `_Type`, which step
 * the phone between the events. Each act is noted in the diary before it is carried out, so the
 * last note names the act during which something went wrong.
 */
#include "soak/hands.h"

#include "engine/ui/input_field.h"
#include "soak/diary.h"
#include "soak/screens.h"

#include <QKeySequence>

namespace soak {

bool Hands::Tap(const QString& label) {
    const std::vector<Vector2> places = Glance(_phone.scene()).PlacesOf(label);
    if (places.empty())
        return false;
    _Note("tap " + label);
    // From 1 to 5 frames, so that a plain tap is never pressed and released within one frame.
    _Touch(_dice.Pick(places), 1 + _dice.Below(5));
    return true;
}

bool Hands::Fill(const QString& label, const QString& text) {
    if (!Tap(label))
        return false;
    // A phone's field takes the focus after a pause.
    for (int look = 0; look < 10 && (look < 2 || !_input().focus()); ++look)
        _phone.Wait(0.1);
    // Selects the old text and deletes it, so an empty `text` leaves the field empty.
    _phone.PressKey(Qt::Key_A, Qt::ControlModifier);
    _phone.PressKey(Qt::Key_Backspace);
    _Type(text);
    return true;
}

void Hands::PressBack() {
    _Note("back");
    _phone.PressKey(Input::BackKey);
}

void Hands::Scroll() {
    _Note("scroll");
    _Stroke(_phone.scene().canvas().rect.size() * 0.45f, {0, float(_dice.Between(-300, 600))}, 3 + _dice.Below(15));
}

bool Hands::Reveal(const QString& label) {
    constexpr int Strokes = 6;
    const Vector2 middle = _phone.scene().canvas().rect.size() * 0.5f;
    for (int stroke = 0; stroke < Strokes; ++stroke) {
        const Glance glance(_phone.scene());
        if (!glance.PlacesOf(label).empty())
            return true;
        // A label that is nowhere in the glance ends the search at once; one that is found but
        // cannot be tapped is worth a stroke.
        const Sighting* found = glance.Find(label);
        if (!found)
            return false;
        // The canvas counts upwards: a finger that moves up brings up what lies below.
        const float step = found->box.center().y() > middle.y ? 25 : -25;
        _Note("scroll towards " + label);
        _input().Press(middle);
        // Eight moves of 25 make 200 units a stroke, so six strokes cover 1200 at most.
        for (int frame = 1; frame <= 8; ++frame) {
            _phone.Step();
            _input().Move(middle + Vector2{0, step * float(frame)});
        }
        _phone.Wait(0.3);
        _input().Release(middle + Vector2{0, step * 8});
        _phone.Wait(0.3);
    }
    // The loop looks only before a stroke, so the last one needs a look of its own.
    return !Glance(_phone.scene()).PlacesOf(label).empty();
}

void Hands::Meddle() {
    struct Trick {
        int weight;
        void (Hands::*play)();
    };
    // The weights add up to 39: a poke at a button has 6 chances in 39, looking away has 1.
    static constexpr Trick Tricks[] = {
        {6, &Hands::_TapAny},    {2, &Hands::_TapAnywhere}, {4, &Hands::_DoubleTap},   {6, &Hands::_TapTwo},
        {4, &Hands::PressBack},  {3, &Hands::_TapAndBack},  {3, &Hands::_Hold},        {5, &Hands::_Swipe},
        {1, &Hands::_TurnWheel}, {2, &Hands::_TypeOddly},   {2, &Hands::_PressOddKey}, {1, &Hands::_LookAway},
    };
    (this->*_dice.Weighted(Tricks).play)();
}

QString Hands::OddText() {
    // Blank text, markup, placeholders, letters whose case changes oddly, joined emoji,
    // right-to-left text, half a surrogate pair, and lengths of 640 and 720 characters. The null
    // is built from a `QChar`, as a plain literal would end there.
    static const QStringList Texts{
        " ",
        "\n\n \n",
        "<b>kalın</b><size=900>dev<color=#",
        "%1 %2 % %s {0} \\ \" ' ; --",
        "../../etc/passwd",
        "İıIi ŞşĞğ ß ǅ",
        "👩‍👩‍👧‍👦🇹🇷🥙🥙🥙",
        "\u202Eمرحبا\u200B e\u0301\u0301\u0301",
        QString(QChar(0)) + "\t\x7f",
        QString(QChar(0xD83D)),
        "0005320000000",
        QString("uzun").repeated(160),
        QString("çok söz ").repeated(90),
    };
    return _dice.Pick(Texts);
}

void Hands::_TapAny() {
    const Target target = _AnyButton();
    _Note("poke " + target.name);
    _Touch(target.place, _dice.Below(4));
}

void Hands::_TapAnywhere() {
    const Vector2 place = _AnyPlace();
    _Note(QString("poke at %1, %2").arg(int(place.x)).arg(int(place.y)));
    _Touch(place, _dice.Below(4));
}

void Hands::_DoubleTap() {
    const Target target = _AnyButton();
    _Note("hammer " + target.name);
    // The place is found once, so later taps land there even if the first has changed the screen.
    for (int taps = _dice.Pick({2, 2, 2, 3, 8}); taps > 0; --taps) {
        _Touch(target.place, _dice.Below(3));
        _phone.Step(_dice.Below(10));
    }
}

void Hands::_TapTwo() {
    const Target first = _AnyButton();
    // Chosen before the first touch, so it may be the same button, or be gone when its turn comes.
    const Target second = _AnyButton();
    _Note("poke " + first.name + " and " + second.name);
    _Touch(first.place, _dice.Below(2));
    _phone.Step(_dice.Below(8));
    _Touch(second.place, _dice.Below(12));
}

void Hands::_TapAndBack() {
    _TapAny();
    _phone.Step(_dice.Below(12));
    PressBack();
}

/// The screen can change under the finger.
void Hands::_Hold() {
    const Target target = _AnyButton();
    _Note("hold " + target.name);
    _input().Press(target.place);
    _phone.Step();
    // Back comes in 56 of 100 holds, an odd key in 14, and nothing in the other 30.
    if (_dice.Chance(0.7))
        _dice.Chance(0.8) ? PressBack() : _PressOddKey();
    _phone.Wait(_dice.Pick({0.1, 0.3, 0.7, 4.0}));
    _input().Release(target.place);
    _phone.Step();
}

void Hands::_Swipe() {
    const Vector2 from = _AnyPlace();
    const auto length = float(_dice.Between(-900, 700));
    // Three in four run up or down, with a tenth of the length sideways: 500 gives {50, 500}.
    const Vector2 by = _dice.Chance(0.75) ? Vector2{length / 10, length} : Vector2{length, length / 10};
    _Note(QString("swipe from %1, %2 by %3, %4").arg(int(from.x)).arg(int(from.y)).arg(int(by.x)).arg(int(by.y)));
    _Stroke(from, by, 2 + _dice.Below(25));
}

void Hands::_TurnWheel() {
    _Note("wheel");
    _input().Wheel(_AnyPlace(), {0, float(_dice.Between(-1500, 1500))});
    _phone.Step();
}

void Hands::_TypeOddly() {
    _Note("type oddly");
    const QString text = OddText();
    // Leaves the text as an uncommitted preedit, as an input method does in the middle of a word.
    if (_dice.Chance(0.3))
        _input().Compose({.preedit = text});
    else
        _Type(text);
    _phone.Step();
}

void Hands::_PressOddKey() {
    const Qt::Key key = _dice.Pick({Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_Left, Qt::Key_Up, Qt::Key_End, Qt::Key_X, Qt::Key_V});
    const auto modifier = _dice.Pick({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    _Note("press " + QKeySequence(QKeyCombination(modifier, key)).toString());
    _phone.PressKey(key, modifier);
}

/// Another window comes to the front, in the middle of a drag.
void Hands::_LookAway() {
    _Note("look away");
    const Vector2 place = _AnyPlace();
    _input().Press(place);
    _phone.Step();
    _input().Move(place - Vector2{0, float(_dice.Below(300))});
    _phone.Step();
    // The press ends here with no release, so none may follow.
    _input().Cancel();
    _phone.scene().SetFocused(false);
    _phone.Wait(_dice.Between(0, 2));
    // Focus has to come back before the trick ends, or the acts after it would play to an
    // unfocused scene.
    _phone.scene().SetFocused(true);
}

Hands::Target Hands::_AnyButton() {
    const Glance glance(_phone.scene());
    // Draws without putting back: a button that is not seen is struck off, so the loop ends with a
    // seen one or an empty list.
    for (auto buttons = glance.buttons(); !buttons.empty();) {
        const auto chosen = buttons.begin() + _dice.Below(std::ssize(buttons));
        const Sighting& button = **chosen;
        if (button.isSeen()) {
            // What a field shows was typed, and a box of the verification code shows a digit that the backend drew:
            // neither may be part of the seed's steps.
            const bool isDrawn = button.object->GetInChildren<InputField>() || button.object->name == "Code";
            const Ref<Text> label = isDrawn ? nullptr : button.object->GetInChildren<Text>();
            return {button.centre(), button.object->name + (label ? '[' + label->plainText().left(20) + ']' : "")};
        }
        buttons.erase(chosen);
    }
    return {_AnyPlace(), "nothing"};
}

Vector2 Hands::_AnyPlace() {
    const Vector2 size = _phone.scene().canvas().rect.size();
    return {float(_dice.Between(0, size.x)), float(_dice.Between(0, size.y))};
}

/// With no frames, the press and the release come in one.
void Hands::_Touch(Vector2 place, int frames) {
    _input().Press(place);
    _phone.Step(frames);
    _input().Release(place);
    _phone.Step();
}

void Hands::_Stroke(Vector2 from, Vector2 by, int frames) {
    // One stroke in ten has the back key pressed in place of one frame's step; -1 matches no
    // frame.
    const int backAt = _dice.Chance(0.1) ? _dice.Below(frames) : -1;
    _input().Press(from);
    for (int frame = 0; frame < frames; ++frame) {
        frame == backAt ? PressBack() : _phone.Step();
        // Equal parts that end exactly at `from + by`: four frames over 100 units give 25, 50, 75
        // and 100.
        _input().Move(from + by * (float(frame + 1) / float(frames)));
    }
    // The finger lifts soon after its last move, or one time in three after resting for ten
    // frames.
    _phone.Step(_dice.Pick({1, 1, 10}));
    _input().Release(from + by);
    _phone.Step();
}

void Hands::_Type(const QString& text) {
    // Text reaches the app in two ways, and both are used: "abc" commits "ab" as an input method
    // would, then "c" comes as a key. Empty text gives an empty commit and a key without text.
    _input().Compose({.commit = text.chopped(text.isEmpty() ? 0 : 1)});
    _input().KeyDown({.text = text.right(1)});
    _input().KeyUp(Qt::Key_unknown);
    _phone.Step();
}

void Hands::_Note(const QString& step) const {
    diary::Note(_phone.machine.clock, step);
}

} // namespace soak
