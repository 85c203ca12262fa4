#pragma once

#include "support/sight.h"

namespace soak {

/// At the end of a label: any text that begins with the rest.
inline const QChar Ellipsis = u'…';

/// Something that a customer might well tap.
struct Wish {
    int weight;
    QString label;
};

/// What the monkey knows of one screen. A label is an object's name without its row number, or a whole text.
struct Screen {
    QString name;
    QStringList marks; ///< labels, any of which shows that this screen is up
    std::vector<Wish> wishes;
    /// The labels that lead towards the tabs. With none, the wishes do.
    QStringList exits;
    bool isTab = false;
};

/// What the bar of the tabs holds.
inline const QStringList TabButtons{"Restoranlar", "Siparişler", "Yıldızlar", "Hesap", "AddressButton"};
/// What no stroke brings into sight: the bar of the tabs, and the drawer that a basket's line opens.
inline const QStringList Unscrolled = TabButtons + QStringList{"Düzenle", "Tekrarla", "Çıkar"};

/// In a wish: filling in and sending the screen's form.
inline const QString FillForm = "(form)";
/// In a wish: watching the screen for a while.
inline const QString Watch = "(watch)";

const std::vector<Screen>& KnownScreens();

/// One look at the phone, good until the next frame.
class Glance {
public:
    explicit Glance(engine::Scene& scene) : _survey(Survey(scene)) {}

    /// The topmost screen; null when none is up.
    const Screen* front() const;
    bool isBlank() const;
    /// The places where this label can be tapped.
    std::vector<engine::Vector2> PlacesOf(const QString& label) const;
    /// Whether something bears the label, on screen or scrolled out of sight.
    bool Holds(const QString& label) const { return Find(label) != nullptr; }
    /// The first thing that bears the label, seen or not.
    const Sighting* Find(const QString& label) const;
    /// Everything on screen that takes presses, whether or not it is covered.
    std::vector<const Sighting*> buttons() const;

private:
    std::vector<Sighting> _survey;
};

} // namespace soak
