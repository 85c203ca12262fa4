#pragma once

#include "app_support/app_phone.h"
#include "soak/dice.h"

namespace soak {

/// What the monkey can do to the phone. Unlike the phone's own steps, none of these waits for the app or can fail.
class Hands {
public:
    Hands(AppPhone& phone, Dice& dice) : _phone(phone), _dice(dice) {}

    /// False when the label is out of reach.
    bool Tap(const QString& label);
    /// Taps the field and replaces its text.
    bool Fill(const QString& label, const QString& text);
    void PressBack();
    /// Drags or flicks the middle of the screen up or down.
    void Scroll();
    /// Drags the middle of the screen up a little at a time until the label can be tapped. False when it cannot.
    bool Reveal(const QString& label);
    /// One thing that no careful person would do.
    void Meddle();
    QString OddText();

private:
    struct Target {
        Vector2 place;
        QString name;
    };

    void _TapAny();
    void _TapAnywhere();
    void _DoubleTap();
    void _TapTwo();
    void _TapAndBack();
    void _Hold();
    void _Swipe();
    void _TurnWheel();
    void _TypeOddly();
    void _PressOddKey();
    void _LookAway();

    Target _AnyButton();
    Vector2 _AnyPlace();
    void _Touch(Vector2 place, int frames);
    void _Stroke(Vector2 from, Vector2 by, int frames);
    void _Type(const QString& text);
    void _Note(const QString& step) const;
    Input& _input() const { return _phone.scene().input; }

    AppPhone& _phone;
    Dice& _dice;
};

} // namespace soak
