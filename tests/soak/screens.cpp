/*
 * Turns a survey of the phone into what can be acted on: the screen in front, and the places where
 * a label can be tapped. A static table ties each screen to the marks that show it and to its
 * weighted wishes and exits. A Glance keeps its survey, reads it backwards to find a mark, and
 * matches labels against texts and object names. The sightings it hands out point into that
 * survey, so they must not outlive the Glance.
 */
#include "soak/screens.h"

#include "engine/ui/pointer.h"
#include "shell/nav_bar_controller.h"

#include <ranges>

namespace soak {

namespace {

/// An empty holder, such as a panel that is not up, is nothing to tap, whatever its name.
bool IsTouchable(const Sighting& sighting) {
    // One active child is enough, and the search stops there. An object without one still counts
    // if it draws something itself or takes presses.
    const engine::SceneObject& object = *sighting.object;
    bool holdsAny = false;
    for (int i = 0; i < object.childCount() && !holdsAny; ++i)
        holdsAny = object.child(i).activeSelf();
    return holdsAny || !object.visuals().empty() || object.Get<engine::PressHandler>();
}

// Each entry of TabButtons needs a weight here: Tab looks them up with value(), which gives 0 for
// a name that is not in the table.
const QHash<QString, int> TabWeights{
    {"Restoranlar", 6}, {"Siparişler", 7}, {"Yıldızlar", 2}, {"Hesap", 3}, {"AddressButton", 3}};

// Leading digits are dropped from the name, so "12Order" bears "Order". A label such as "Adana…"
// loses its last character and matches any text that begins with "Adana". A match by name also
// needs a touchable object, a match by text does not, and neither counts when no part of the
// sighting is visible.
bool Bears(const Sighting& sighting, const QString& label) {
    QStringView name = sighting.object->name;
    while (!name.isEmpty() && name.front().isDigit())
        name = name.sliced(1);
    const bool isBeginning = label.endsWith(Ellipsis) && sighting.text.startsWith(label.chopped(1));
    return !sighting.visible.isEmpty() &&
           ((name == label && IsTouchable(sighting)) || sighting.text == label || isBeginning);
}

/// The tab's own button is no wish: it leads nowhere.
Screen Tab(QString name, QString mark, std::vector<Wish> wishes, const QString& own = {}) {
    // Home leaves out "Restoranlar" and so gains 7 + 2 + 3 + 3 = 15 of weight beside the 53 of its
    // own wishes. The first list of cities names no own button and gains all five tabs, 21 in all.
    for (const QString& tab : TabButtons)
        if (tab != own)
            wishes.push_back({TabWeights.value(tab), tab});
    return {std::move(name), {std::move(mark)}, std::move(wishes), {}, true};
}

} // namespace

// The table is built at the first call and does not change afterwards, so pointers to its screens
// stay good. Glance::front() relies on that.
const std::vector<Screen>& KnownScreens() {
    static const QStringList Close{"Close"};
    static const std::vector<Wish> Form{{12, FillForm}, {1, "Close"}};
    // Marks are compared whole, unlike the labels of wishes: a mark with an ellipsis or without
    // its row number would not be recognised by front().
    static const std::vector<Screen> Screens{
        {"splash", {"Splash"}},
        {"locked", {"Locker"}},
        Tab("first-cities", "CitiesView", {{10, "İSTANBUL"}, {2, "City"}}),
        Tab("home", "RestaurantsView",
            {{16, "Restaurant"}, {14, "Közbaşı…"}, {2, "Tag"}, {1, "Search"}, {20, "Tekrar dene"}}, "Restoranlar"),
        {"search", {"SearchBar"}, {{3, FillForm}, {3, "Restaurant"}, {2, "CloseSearch"}}, {"CloseSearch"}},
        Tab("orders", "Siparişlerim", {{8, "Order"}, {12, "Current"}}, "Siparişler"),
        Tab("rewards", "Rewards", {{5, "Reward"}}, "Yıldızlar"),
        Tab("account", "Hesabım", {{2, "Eye"}, {6, "QR kodu okut"}, {5, "Hesabımı sil"}}, "Hesap"),
        {"cities", {"Cities"}, {{5, "İSTANBUL"}, {2, "City"}, {1, "Close"}}, Close},
        {"districts", {"Districts"}, {{6, "Kadıköy"}, {4, "District"}, {1, "Close"}}, Close},
        {"neighbourhoods", {"Neighbourhoods"}, {{8, "Neighbourhood"}, {8, "Caferağa"}, {1, "Close"}}, Close},
        {"addresses", {"Adreslerim"}, {{5, "Address"}, {3, "Adres ekle"}, {1, "Close"}}, Close},
        {"menu", {"Menu"}, {{8, "MenuItem"}, {16, "Adana…"}, {12, "Sepetim"}, {2, "Close"}}, Close},
        {"food",
         {"Sepete ekle", "Güncelle"},
         {{12, "Sepete ekle"},
          {12, "Güncelle"},
          {30, FillForm},
          {8, "Options"},
          {3, "Increase"},
          {1, "Decrease"},
          {3, "Comments"}},
         Close},
        {"comments", {"Yorum yaz"}, {{2, "Yorum yaz"}, {1, "Close"}}, Close},
        {"comment-editor", {"Yorumun"}, Form, Close},
        {"basket",
         {"Siparişi tamamla"},
         {{10, "Siparişi tamamla"}, {4, "Food"}, {8, "Düzenle"}, {8, "Tekrarla"}, {8, "Çıkar"}, {1, "Sepetim"}},
         {"Sepetim"}},
        {"receipt",
         {"Siparişi gönder"},
         {{8, "Siparişi gönder"}, {2, "Note"}, {5, "Yıldız"}, {1, "Nakit"}, {1, "Kapıda kart"}, {2, "Close"}},
         Close},
        {"sign-in", {"Hoş geldin"}, Form, Close},
        {"registration", {"Aramıza katıl"}, Form, Close},
        {"terms",
         {"ScrollDown", "Kabul ediyorum", "Okudum, anladım"},
         {{4, "ScrollDown"}, {8, "Kabul ediyorum"}, {8, "Okudum, anladım"}, {1, "Close"}},
         Close},
        {"phone", {"Numaranı ekle"}, Form, Close},
        {"verification", {"Kodu gir"}, {{6, FillForm}, {1, "Back"}}, {"Back"}},
        {"first-address", {"Nereye getirelim?"}, Form, Close},
        {"more-address", {"Yeni adresin"}, Form, Close},
        {"text-field", {"TextArea"}, Form, Close},
        {"invitation", {"Kamerayı aç"}, {{8, "Kamerayı aç"}, {1, "Close"}}, Close},
        {"scanner", {"Kodu çerçeveye getir"}, {{4, FillForm}, {1, "Close"}}, Close},
        {"order", {"Action"}, {{9, "Action"}, {9, Watch}, {2, "Şikâyet et"}, {1, "Call"}, {3, "Close"}}, Close},
        {"rating", {"Puanla"}, {{1, FillForm}}},
        {"stars-info", {"Yıldız topla"}, {{3, "Yıldız kurallarını okudum."}, {4, "Devam"}, {1, "Close"}}, Close},
        {"announcements", {"NotificationX"}, {{4, "Button"}, {1, "Previous"}}, {"Button"}},
        {"basket-offer", {"Sepete dön"}, {{3, "Sepete dön"}, {1, "Vazgeç"}}, {"Vazgeç"}},
        {"question", {"Evet"}, {{2, "Evet"}, {1, "Hayır"}}, {"Hayır"}},
    };
    return Screens;
}

// Gives a pointer into the table of KnownScreens(), which outlives the Glance, unlike the
// sightings.
const Screen* Glance::front() const {
    // A mark must belong to one screen only: insert() replaces an earlier entry, so a mark given
    // twice would lead to the later screen alone.
    static const QHash<QString, const Screen*> ByMark = [] {
        QHash<QString, const Screen*> screens;
        for (const Screen& screen : KnownScreens())
            for (const QString& mark : screen.marks)
                screens.insert(mark, &screen);
        return screens;
    }();
    // The survey is read from its end, and the first mark met wins. With the menu's mark early in
    // the survey and the question's "Evet" after it, the question is in front.
    for (const Sighting& sighting : _survey | std::views::reverse) {
        // The text is tried first, and the object's name only where the text is no mark.
        const Screen* screen = ByMark.value(sighting.text, ByMark.value(sighting.object->name));
        if (screen && !sighting.visible.isEmpty())
            return screen;
    }
    return nullptr;
}

bool Glance::isBlank() const {
    // The bar of the tabs is no content.
    const auto isContent = [](const Sighting& sighting) {
        // Only text counts as content, so a screen that shows nothing but pictures is blank.
        return !sighting.text.isEmpty() && !sighting.object->GetInParents<NavBarController>() && sighting.isSeen();
    };
    return std::ranges::none_of(_survey, isContent);
}

// Gives one centre for each match, in the order of the survey: the rows "0Order" and "1Order" both
// answer to "Order". Matches that are not seen are left out, so the list may be empty while
// Holds() is true.
std::vector<engine::Vector2> Glance::PlacesOf(const QString& label) const {
    std::vector<engine::Vector2> places;
    for (const Sighting& sighting : _survey)
        if (Bears(sighting, label) && sighting.isSeen())
            places.push_back(sighting.centre());
    return places;
}

// Takes the label literally, without the help of Bears: neither row numbers nor an ellipsis are
// read here, and "Order" does not find "1Order". Visibility is not asked for, so that something
// scrolled out of sight is found too.
const Sighting* Glance::Find(const QString& label) const {
    const auto found = std::ranges::find_if(_survey, [&](const Sighting& sighting) {
        return sighting.text == label || (sighting.object->name == label && IsTouchable(sighting));
    });
    return found == _survey.end() ? nullptr : &*found;
}

std::vector<const Sighting*> Glance::buttons() const {
    std::vector<const Sighting*> buttons;
    for (const Sighting& sighting : _survey)
        if (!sighting.visible.isEmpty() && sighting.object->Get<engine::PressHandler>())
            buttons.push_back(&sighting);
    return buttons;
}

} // namespace soak
