#pragma once

#include "soak/hands.h"
#include "soak/screens.h"

namespace soak {

/// A customer who wants to eat, and who has spells of doing whatever comes to mind.
class Monkey {
public:
    Monkey(AppPhone& phone, Dice& dice) : _phone(phone), _dice(dice), _hands(phone, dice) {}

    /// The share of its acts that have no purpose.
    double wildness = 0;
    /// Whether the customer has already done this ("combo", "cancelled"…), so that the rest is sought more eagerly.
    std::function<bool(const QString& deed)> hasDone;

    /// One act, and the pause after it.
    void Act();
    /// Calmly closes whatever is open, and tries the tabs. Fails when there is no way back to them.
    void GoToTabs();

private:
    void _Pursue(const Screen& screen);
    bool _MindRefusal(bool isReceipt);
    bool _Rebalance();
    bool _PayInStars();
    int _DurumsWanted() const;
    std::vector<Wish> _Eager(std::vector<Wish> wishes) const;
    bool _IsEager(const QString& label) const;
    bool _Seeks(const QString& deed) const;
    bool _HasDone(const QString& deed) const;
    void _FillForm(const QString& screen);
    void _FillAccount(bool isRegistering);
    void _FillAddress();
    void _ChooseOptions();
    void _ShowCode();
    void _Send(const QString& button);
    QString _Usually(const QString& text);
    bool _TabsAnswer();
    void _Settle();
    const Screen* _front() const { return Glance(_phone.scene()).front(); }

    AppPhone& _phone;
    Dice& _dice;
    Hands _hands;
    Customer _customer;
    QString _number; ///< the mobile number that it last gave
    /// What the receipt's refusal asks of the basket: fewer lines or more.
    enum class BasketAim { Keep, Less, More } _basketAim = BasketAim::Keep;
    QString _screenName; ///< of the screen that it last pursued
    int _actsOnScreen = 0;
};

} // namespace soak
