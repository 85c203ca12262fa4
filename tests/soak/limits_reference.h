#pragma once

#include "app_support/app_phone.h"

#include <map>

namespace soak {

/// What the backend should hold of what it counts against a limit, kept from the requests that reach it: each
/// invitation's uses left and its guests' numbers, each number's codes sent and guesses at them that day, whatever the
/// accounts, and each account's own codes and tries. Whatever it first sees of one is taken from the backend as it was
/// then; from there on, every count follows the replies, and a refusal for a limit is owed only past it.
class LimitsReference {
public:
    explicit LimitsReference(AppPhone& phone) : _phone(phone) {}

    /// Whether it follows calls of this function.
    static bool Follows(const QString& function);
    /// Before the backend is given a call that it follows.
    void Before(const QString& function, const QString& user, const codec::Json& arguments);
    /// The backend's answer to it; returns the fault that the answer shows, or empty.
    QString Hear(const QString& function, const QString& user, const codec::Json& arguments, const QString& result);
    /// The account is gone, and with it its codes.
    void Forget(const QString& user) { _accounts.erase(user); }
    /// Holds the backend's documents against it.
    void Check();
    QString Report() const;

private:
    struct Invitation {
        int uses = 0;
        /// The numbers of the guests heard, and how many it had already when first seen, whose numbers it hides.
        QStringList numbers;
        qsizetype unheard = 0;
    };
    /// Codes sent, and guesses or tries at them, since the first code of the day.
    struct Counts {
        int sends = 0;
        int guesses = 0;
        double sentAt = 0;
        bool hasCode = false; ///< for an account: whether a code waits to be entered
    };

    QString _HearStart(Counts& account, Counts& number, const QString& result);
    QString _HearFinish(Counts& account, Counts& number, const QString& result);
    /// The counts as the backend weighs them now: a day after the last code, they begin again.
    Counts _Today(Counts counts) const;
    Counts _HeldAt(const QString& path, const char* guesses) const;
    QString _NumberPath(const QString& number) const;

    AppPhone& _phone;
    std::map<QString, Invitation> _invitations; ///< by invitation code
    std::map<QString, Counts> _numbers;         ///< by the number's ten digits
    std::map<QString, Counts> _accounts;        ///< by user
    std::map<QString, QString> _redeemers;      ///< the number of each user who is redeeming, by user
    int _heard = 0;
};

} // namespace soak
