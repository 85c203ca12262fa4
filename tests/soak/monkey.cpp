#include "soak/monkey.h"

#include "local_backend/qr_picture.h"
#include "model/money.h"
#include "orvane/app_strings.h"
#include "soak/diary.h"
#include "soak/reach.h"
#include "support/small_catalogue.h"

namespace soak {

namespace {

constexpr int LongestWayBack = 60;
/// Acts in a row on one screen before the customer gives up on it.
constexpr int PatienceActs = 40;
/// How long the kitchen takes to accept an order.
constexpr double KitchenSeconds = 20;
/// How often a food must have been ordered before one may comment on it.
constexpr int OrdersBeforeCommenting = 3;

/// The deeds that a label leads towards.
QStringList LeadsOf(const QString& label) {
    static const QHash<QString, QStringList> Leads{
        {"Közbaşı…", {"combo", "groups", "stars", "commented", "regular"}},
        {"Sepetim", {"basket"}},
        {"Siparişi tamamla", {"basket"}},
        {"Siparişi gönder", {"basket"}},
        {"Yıldız", {"paying in stars"}},
        {"Hesap", {"deleted", "scanned"}},
        {"Hesabımı sil", {"deleted"}},
        {"QR kodu okut", {"scanned"}},
        {"Kamerayı aç", {"scanned"}},
        {"Adana…", {"combo", "groups", "commented", "regular"}},
        {"Kadıköy", {"combo", "groups", "commented", "regular"}},
        {"Caferağa", {"combo", "groups", "commented", "regular"}},
        {"AddressButton", {"Kadıköy"}},
        {"Adres ekle", {"Kadıköy"}},
        {"Tekrarla", {"regular"}},
        {"Comments", {"commented"}},
        {"Yorum yaz", {"commented"}},
        {"Siparişler", {"complained", "completed", "rated"}},
        {"Order", {"complained", "rated"}},
        {"Şikâyet et", {"complained"}},
        {"Current", {"completed", "cancelled"}},
        {"Action", {"completed", "cancelled"}},
        {"Evet", {"completed", "cancelled", "deleted"}},
    };
    return Leads.value(label);
}

} // namespace

void Monkey::Act() {
    if (_phone.isBusy()) {
        _dice.Chance(wildness) ? _hands.Meddle() : _phone.Wait(0.25);
        return;
    }
    const Screen* screen = _front();
    if (screen && !_dice.Chance(wildness))
        _Pursue(*screen);
    else
        _hands.Meddle();

    // In haste, the next act falls into whatever this one has begun.
    if (_dice.Chance(wildness)) {
        _phone.Step(_dice.Below(20));
        _hands.Meddle();
    }
    _phone.Wait(_dice.Chance(wildness) ? _dice.Between(0, 0.3) : 0.4);
}

void Monkey::GoToTabs() {
    for (int step = 0; step < LongestWayBack; ++step) {
        _Settle();
        if (!ViewControllerExtension::Instance || !ViewControllerExtension::IsReady)
            return;
        const Screen* screen = _front();
        if (!screen)
            continue;
        if (screen->isTab) {
            if (_TabsAnswer())
                return;
        } else if (screen->exits.isEmpty() || Root().addressCorrection) {
            _Pursue(*screen);
        } else if (!_hands.Tap(_dice.Pick(screen->exits))) {
            _hands.PressBack();
        }
    }
    _phone.Fail("The app takes input, but there is no way back to the tabs.");
}

void Monkey::_Pursue(const Screen& screen) {
    // A customer who gets nowhere gives up on the screen for a while.
    _actsOnScreen = screen.name == _screenName ? _actsOnScreen + 1 : 0;
    _screenName = screen.name;
    if (_actsOnScreen > PatienceActs && !screen.exits.isEmpty() && _hands.Tap(_dice.Pick(screen.exits))) {
        _actsOnScreen = 0;
        return;
    }
    if (_dice.Chance(0.06))
        return _hands.Scroll();
    static const QStringList Refusing{"menu", "food", "basket", "receipt", "account"};
    if (Refusing.contains(screen.name) && _MindRefusal(screen.name == "receipt"))
        return;
    if (screen.name == "basket" && _basketAim == BasketAim::Keep && _Seeks("regular") && _DurumsWanted() > 0)
        _basketAim = BasketAim::More;
    if (screen.name == "basket" && _basketAim != BasketAim::Keep && _Rebalance())
        return;
    // Seldom cancelled at once, an order lives to be completed.
    const Order* current = ViewControllerExtension::Instance && Root().user ? Root().user->currentOrder() : nullptr;
    const bool isJustSent = current && current->orderStatus == OrderStatus::COMMUNICATING;
    // Or it is cancelled just as the kitchen accepts it, and one paid in stars is worth cancelling for their return.
    if (screen.name == "order" && isJustSent && _dice.Chance(0.25)) {
        const double sinceSent = (Firebase().now() - current->dateTime) / 1000;
        if (sinceSent < KitchenSeconds - 1) {
            _phone.Wait(_dice.Between(KitchenSeconds - 1.5, KitchenSeconds + 0.5) - sinceSent);
            if (_hands.Tap("Action")) {
                _phone.Wait(0.4);
                _hands.Tap("Evet");
            }
            return;
        }
    }
    const bool isForStars = current && current->paymentMethod == PayByStars;
    if (screen.name == "order" && isJustSent && _HasDone("cancelled") && !isForStars && _dice.Chance(0.8))
        return _phone.Wait(_dice.Between(2, 10));
    for (std::vector<Wish> wishes = _Eager(screen.wishes); !wishes.empty();) {
        const QString label = _dice.Weighted(wishes).label;
        if (label == FillForm)
            return _FillForm(screen.name);
        if (label == Watch)
            return _phone.Wait(_dice.Between(2, 15));
        // What it is after, it looks for.
        const bool isSought = _IsEager(label) && !Unscrolled.contains(label);
        if (_hands.Tap(label) || (isSought && _hands.Reveal(label) && _hands.Tap(label)))
            return;
        std::erase_if(wishes, [&](const Wish& wish) { return wish.label == label; });
    }
    _hands.Scroll();
}

/// Reads why the basket cannot be had or sent, or the account deleted, and does what it takes: a look at the order
/// that is still under way, the restaurants afresh, a basket that meets the restaurant's limits or the stars, or
/// another way to pay.
bool Monkey::_MindRefusal(bool isReceipt) {
    const Glance glance(_phone.scene());
    const auto says = [&](const char* text) { return glance.Holds(AppStrings::Get(text)); };
    // A menu read afresh takes from the basket what the restaurant no longer has.
    if (const bool isForRestaurants = says("CLOSED") || says("OFF_MENU");
        isForRestaurants || says("ORDER_IN_PROGRESS_1") || says("ORDER_IN_PROGRESS_3")) {
        GoToTabs();
        return _hands.Tap(isForRestaurants ? "Restoranlar" : "Siparişler");
    }
    if (!isReceipt)
        return false;
    if (says("INSUFFICIENT_REWARDS") && _dice.Chance(0.5))
        return _hands.Tap(_dice.Pick({"Nakit", "Kapıda kart"}));
    if (says("OVER_PRICE") || says("INSUFFICIENT_REWARDS"))
        _basketAim = BasketAim::Less;
    else if (says("INSUFFICIENT_PRICE"))
        _basketAim = BasketAim::More;
    if (_basketAim != BasketAim::Keep)
        return _dice.Chance(0.9) && _hands.Tap("Close");
    return _Seeks("paying in stars") && _PayInStars();
}

/// The choice of stars lies below the lines, and is often out of sight.
bool Monkey::_PayInStars() {
    return Root().basket->paymentMethod != PayByStars && _hands.Reveal("Yıldız") && _hands.Tap("Yıldız");
}

/// One line fewer or one more, through the line's drawer.
bool Monkey::_Rebalance() {
    if (_hands.Tap(_basketAim == BasketAim::Less ? "Çıkar" : "Tekrarla")) {
        _basketAim = BasketAim::Keep;
        return true;
    }
    return _hands.Tap("Food");
}

/// How many more lines of the dürüm it takes before the customer may comment on it: none without one in the basket.
int Monkey::_DurumsWanted() const {
    const auto isDurum = [](const BasketItem& line) { return line.foodCode == small::AdanaDurum; };
    if (!Root().user || !Root().basket || std::ranges::none_of(Root().basket->basketItems, isDurum))
        return 0;
    const auto had =
        Root().user->history.value(small::AdanaDurum) + std::ranges::count_if(Root().basket->basketItems, isDurum);
    return std::max<int>(OrdersBeforeCommenting - had, 0);
}

/// What leads to something not yet done weighs more.
std::vector<Wish> Monkey::_Eager(std::vector<Wish> wishes) const {
    for (Wish& wish : wishes) {
        const QStringList deeds = LeadsOf(wish.label);
        if (_IsEager(wish.label))
            wish.weight *= 6;
        // A deletion too soon would throw away all that leads to the rest.
        else if (deeds == QStringList{"deleted"} && !_HasDone("deleted"))
            wish.weight = 1;
    }
    return wishes;
}

bool Monkey::_IsEager(const QString& label) const {
    return std::ranges::any_of(LeadsOf(label), std::bind_front(&Monkey::_Seeks, this));
}

/// Whether the customer is after this now: a deed not yet done that can be done, or "regular", having ordered
/// the dürüm too seldom to say what it is like.
bool Monkey::_Seeks(const QString& deed) const {
    const User* user = ViewControllerExtension::Instance && Root().user ? &*Root().user : nullptr;
    const bool isRegular = user && user->history.value(small::AdanaDurum) >= OrdersBeforeCommenting;
    if (deed == "regular")
        return !isRegular && !_HasDone("commented");
    // Only Közbaşı has the dürüm, with every kind of option, and it serves Kadıköy alone.
    const Address* address = user ? user->activeAddress() : nullptr;
    const bool isAway = address && address->districtCode != small::Kadikoy;
    const auto seeksAny = [this](const QStringList& deeds) {
        return std::ranges::any_of(deeds, std::bind_front(&Monkey::_Seeks, this));
    };
    if (deed == "Kadıköy")
        return isAway && seeksAny({"combo", "groups", "regular", "commented"});
    // A basket to send: any will do for what follows an order, but not for what only the dürüm has.
    if (deed == "basket") {
        const Basket* basket = Root().basket ? &*Root().basket : nullptr;
        if (!basket || basket->basketItems.isEmpty())
            return false;
        const bool hasDurum = std::ranges::any_of(
            basket->basketItems, [](const BasketItem& line) { return line.foodCode == small::AdanaDurum; });
        if (!hasDurum && !isAway && seeksAny({"combo", "groups"}))
            return false;
        const Restaurant* restaurant = Root().basketRestaurant();
        const bool mayPayInStars = restaurant && restaurant->usesReward && _Seeks("stars");
        return mayPayInStars ||
               seeksAny({"combo", "groups", "regular", "cancelled", "completed", "rated", "complained"});
    }
    if (deed == "commented")
        return isRegular && !_HasDone(deed);
    // The customer sees its stars, and pays in them when they are enough.
    if (deed == "paying in stars") {
        const Restaurant* restaurant = Root().basketRestaurant();
        return user && restaurant && restaurant->usesReward && _Seeks("stars") &&
               restaurant->reward(*user) >= StarsToPay(Root().basket->price(*restaurant));
    }
    // Leaving is last, for it ends all the rest.
    if (deed == "deleted")
        return std::ranges::all_of(Reach::Deeds,
                                   [&](const QString& other) { return (other == deed) != _HasDone(other); });
    // An account cannot be deleted while its order is under way, so that order is seen to its end.
    if ((deed == "cancelled" || deed == "completed") && user && user->currentOrder() && _Seeks("deleted"))
        return true;
    return !_HasDone(deed);
}

bool Monkey::_HasDone(const QString& deed) const {
    return !hasDone || hasDone(deed);
}

void Monkey::_FillForm(const QString& screen) {
    if (screen == "registration" || screen == "sign-in") {
        _FillAccount(screen == "registration");
    } else if (screen == "phone") {
        _number = QString::number(5'300'000'000 + _dice.Below(100'000'000));
        _hands.Fill("Cep telefonu", _Usually(_number));
        _Send("Kod gönder");
    } else if (screen == "verification") {
        _hands.Fill("Code", _dice.Chance(0.8) ? _phone.backend.SmsCodeFor(_number) : "123456");
        _Send("Doğrula");
    } else if (screen == "first-address" || screen == "more-address") {
        _FillAddress();
    } else if (screen == "text-field") {
        _hands.Fill("TextArea", _Usually("Lale Sok. No 4 D 2"));
        _hands.Tap("Tamam");
    } else if (screen == "comment-editor") {
        _hands.Fill("Başlık", _Usually("Pek güzel"));
        _hands.Fill("Description", _Usually("Sıcacık geldi."));
        _hands.Tap("Gönder");
    } else if (screen == "search") {
        _hands.Fill("SearchField", _Usually(_dice.Pick({"dürüm", "nuri", "ev", "suşi"})));
    } else if (screen == "food") {
        _ChooseOptions();
    } else if (screen == "rating") {
        for (const QString scale : {"Taste %1", "Portion %1"}) {
            _hands.Tap(scale.arg(_dice.Pick({2, 4, 6, 8, 10})));
            _phone.Wait(0.2);
        }
        _hands.Tap("Puanla");
    } else {
        _ShowCode();
    }
}

/// Often as much as the menu allows, for such lines are the ones that reach the limits of the backend's rules.
void Monkey::_ChooseOptions() {
    QStringList wanted;
    if (_dice.Chance(_HasDone("combo") ? 0.9 : 1))
        wanted << _dice.Pick({"Patates + ayran", "Patates + şalgam"});
    if (_dice.Chance(_HasDone("groups") ? 0.7 : 0.95))
        wanted << _dice.Pick({"Bir buçuk", "Duble"}) << "Ezme" << "Haydari";
    if (_dice.Chance(0.3))
        wanted << _dice.Pick({"Acılı", "Kaşar", "Közde biber"});
    // Each tick is looked at before the next.
    for (const QString& label : wanted) {
        if (_hands.Reveal(label) && _hands.Tap(label))
            _phone.Wait(0.2);
    }
    if (!_hands.Tap("Sepete ekle"))
        _hands.Tap("Güncelle");
}

void Monkey::_FillAccount(bool isRegistering) {
    if (_dice.Chance(0.05))
        _customer.email = QString("maymun%1@example.com").arg(_dice.Below(1000));
    const bool hasAccount = _phone.backend->AccountId(_customer.email).has_value();
    if (hasAccount == isRegistering && _dice.Chance(0.85)) {
        _hands.Tap("Link");
        return;
    }
    _hands.Fill("E-posta", _Usually(_customer.email));
    _hands.Fill("Şifre", _Usually(_customer.password));
    _hands.Fill("Şifre (tekrar)", _customer.password);
    _Send(isRegistering ? "Kayıt ol" : "Giriş yap");
}

void Monkey::_FillAddress() {
    if (!Glance(_phone.scene()).PlacesOf("Sokak, bina, kat ve daire").empty() && _dice.Chance(0.9)) {
        _hands.Tap("Açık adres");
        return;
    }
    _hands.Fill("AddressName", _Usually(_dice.Pick({"Ev", "İş", "annemler"})));
    if (_dice.Chance(0.6) && _hands.Tap("Adresimin bu mahallede olduğunu onaylıyorum."))
        _phone.Wait(0.3);
    _Send("Kaydet");
}

void Monkey::_ShowCode() {
    const bool isInvitation = _dice.Chance(0.8);
    diary::Note(_phone.machine.clock, isInvitation ? "show an invitation" : "show another code");
    _phone.machine.system.cameraView = local_backend::QrPicture(
        isInvitation ? _phone.backend->IssueInvitation({.days = _dice.Pick({30.0, 30.0, 30.0, -1.0})})
                     : "Afiyet olsun");
    _phone.Wait(1);
}

void Monkey::_Send(const QString& button) {
    if (_dice.Chance(0.2)) {
        diary::Note(_phone.machine.clock, "press Return");
        _phone.PressKey(Qt::Key_Return);
    } else {
        _hands.Tap(button);
    }
}

QString Monkey::_Usually(const QString& text) {
    return _dice.Chance(0.15) ? _hands.OddText() : text;
}

bool Monkey::_TabsAnswer() {
    if (!Root().activeAddress())
        return !Glance(_phone.scene()).PlacesOf("City").empty();
    for (const auto& [tab, page] : {std::pair{"Siparişler", "orders"}, {"Restoranlar", "home"}}) {
        _hands.Tap(tab);
        _Settle();
        if (!_front() || _front()->name != page)
            return false;
    }
    return true;
}

/// A wait that never ends is for the inspector to find.
void Monkey::_Settle() {
    do
        _phone.Wait(0.5);
    while (_phone.isBusy() && ViewControllerExtension::Instance && ViewControllerExtension::IsReady);
}

} // namespace soak
