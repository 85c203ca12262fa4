#pragma once

#include "local_backend/backend.h"
#include "support/printers.h"
#include "support/requests.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <optional>

/// Speaks to the handler in requests written by hand, so that a mistake shared with our client cannot hide.
class BackendFixture : public testing::Test {
protected:
    using Json = codec::Json;
    using Reply = local_backend::Reply;

    struct User {
        QString id;
        QString token;
        QString refreshToken;
    };

    /// Its code is long enough to invite, and its prices round differently when added in another order.
    static inline const QString Partner = "PartnerCode00000000000000001";
    static inline const QString PartnerPath = "restaurants/izmir/restaurants/" + Partner;

    BackendFixture() { Start(); }

    /// Ends the backend and starts another, on `folder` or in memory.
    void Start(const QString& folder = {});

    static Json BodyOf(const Reply& reply);
    Reply Post(const QString& target, const Json& body, const User& user = {});
    Reply Accounts(const QString& action, const Json& body);
    Reply Renew(const QString& refreshToken);
    /// Anonymous without an e-mail address.
    User SignUp(const QString& email = {});
    /// In a neighbourhood that the restaurant serves.
    static Json HomeAddress();
    /// Registered and verified.
    User Verified(const QString& email, const QString& phone);
    /// Registered, verified and invited, at `HomeAddress`.
    User Customer(const QString& email, const QString& phone);

    QString Name(const QString& path) const;
    Reply Get(const User& user, const QString& path);
    Reply Commit(const User& user, const std::vector<Json>& writes);
    /// Replaces the document, or merges when there is a mask.
    Json Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask = {}) const;
    /// Null when the document is missing.
    Json Stored(const QString& path);

    QString FunctionTarget(const QString& function) const;
    /// The opened reply; a "result" of the HTTP status when the call failed.
    Json Call(const User& user, const QString& function, const Json& arguments);
    QString Result(const User& user, const QString& function, const Json& arguments);
    QString Verify(const User& user, const QString& phone, const QString& code);
    QString Redeem(const User& user, const QString& invitationText);

    /// One pide with every kind of option and one plain.
    static Json OrderOf(const QString& code, int paymentMethod = 0);
    static float OrderPrice();
    QString Place(const User& user, const Json& order, float price = OrderPrice());

    TestClock clock;
    QString lastSms;
    std::optional<local_backend::Backend> backend;
    std::optional<Requests> requests;
};
