#pragma once

#include "cloud/result.h"

#include <QString>

#include <optional>

namespace cloud {

class Connection;

struct Account {
    QString id;
    QString email; ///< Empty for an anonymous account.
};

/// The account service. A successful sign-in or creation replaces the signed-in account; a failed one leaves it.
class Accounts {
public:
    /// The fault messages of a sign-in with an unknown e-mail address, and with a wrong password.
    static constexpr const char* NoSuchAccount =
        "There is no user record corresponding to this identifier. The user may have been deleted.";
    static constexpr const char* WrongPassword = "The password is invalid or the user does not have a password.";
    /// The fault message of a request whose token is sound but whose account has been deleted.
    static constexpr const char* Gone = "USER_NOT_FOUND";

    explicit Accounts(Connection& connection) : _connection(connection) {}

    std::optional<Account> current() const;

    void SignInAnonymously(Completion<Account> done);
    void SignIn(const QString& email, const QString& password, Completion<Account> done);
    /// Signs in again with the refresh token of an earlier session of the account with that address, without its
    /// password.
    void Resume(const QString& email, const QString& refreshToken, Completion<Account> done);
    /// The signed-in session's, to be kept for `Resume`; empty while nobody is signed in.
    QString refreshToken() const;
    void Create(const QString& email, const QString& password, Completion<Account> done);
    /// Deletes the signed-in account and, when that has succeeded, signs it out.
    void Delete(Completion<> done = {});
    /// Asks after the signed-in account, which fails with `Gone` once it has been deleted.
    void Lookup(Completion<Account> done);
    void SignOut();
    /// The sign-ins and creations under way still complete, but no longer replace the signed-in account.
    void AbandonSignIn();

private:
    Connection& _connection;
};

} // namespace cloud
