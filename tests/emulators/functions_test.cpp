/*
 * Drives the gateway's functions against the emulators and checks the result text as well as the
 * HTTP exchanges they leave behind. Calls go through Run, which yields Ok or an error text. In the
 * first test the steps build on each other: an account, then a basket, then the order that basket
 * becomes, so they must stay in this order.
 */
#include "emulator_fixture.h"
#include "support/printers.h"
#include "support/small_catalogue.h"

using Emulators = EmulatorTest;
using Gateway = FirebaseController;

TEST_F(Emulators, EachFunctionIsReachedAndUnderstood) {
    Register(NewEmail());
    ASSERT_EQ(Run(&Gateway::StartVerification, Number), Ok);
    // A wrong code must leave the verification open, because the right one is accepted for the
    // same number straight after.
    EXPECT_EQ(Run(&Gateway::FinishVerification, Number, "654321"), Text("WRONG_VERIFICATION_CODE"));
    ASSERT_EQ(Run(&Gateway::FinishVerification, Number, SentCode), Ok);
    EXPECT_EQ(state->user->phone, Number);
    ASSERT_EQ(Run(&Gateway::SetInviterRestaurant, "A1B", small::Kozbasi, "C2D3E4F5G6H7J8K9L"), Ok);
    EXPECT_EQ(state->user->inviterRestaurantCode, small::Kozbasi);
    EXPECT_EQ(state->user->inviterRestaurantCityCode, small::Istanbul);

    ASSERT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
    ASSERT_EQ(Run(&Gateway::GetRestaurant, small::Istanbul, small::Kozbasi), Ok);
    state->basket.emplace(*state->user, small::Kozbasi).basketItems << BasketItem(small::Mercimek, {}, {}, {}, {});
    ASSERT_EQ(Run(&Gateway::CompleteBasket), Ok);
    const QString order = state->basket->code;
    EXPECT_EQ(state->user->orders.size(), 1);
    ASSERT_EQ(Run(&Gateway::SetOrderStatus, order, OrderStatus::CANCELLED_BY_USER), Ok);
    EXPECT_EQ(state->user->orders.front().orderStatus, OrderStatus::CANCELLED_BY_USER);

    EXPECT_EQ(Run(&Gateway::Comment, small::Istanbul, small::Kozbasi, small::Mercimek, "İyi", "Çok sıcak geldi"), Ok);
    EXPECT_EQ(Run(&Gateway::Complain, order, small::Kozbasi, "Soğuk"), Ok);
    EXPECT_EQ(Run(&Gateway::Delete), Ok);
    // The eleven Run calls above must leave exactly nine exchanges on this path, so a function
    // called twice shows up here.
    EXPECT_EQ(Exchanges("/europe-west1/").size(), 9u);
}

TEST_F(Emulators, AFunctionRefusesACallerWithoutAnAccount) {
    // Looks at the newest exchange. The empty check keeps back() off an empty list when no request
    // was recorded.
    const auto refused = [&] {
        const auto calls = Exchanges("/europe-west1/startVerification");
        return !calls.empty() && calls.back().response.status == 401;
    };
    EXPECT_EQ(Run(&Gateway::StartVerification, Number), Text("OOPS_ERROR"));
    EXPECT_TRUE(refused()) << "nobody signed in";

    ASSERT_EQ(Run(&Gateway::Anonymous), Ok);
    ASSERT_EQ(Run(&Gateway::StartVerification, Number), Ok);
    // The app still holds its token, so the 401 has to come from the server.
    DeleteAccount(accountId());
    EXPECT_EQ(Run(&Gateway::StartVerification, Number), Text("OOPS_ERROR"));
    EXPECT_TRUE(refused()) << "the account has gone, though its token has not run out";
}

TEST_F(Emulators, AReplyThatCannotBeReadFails) {
    Register(NewEmail());
    for (const char* title : {"not an envelope", "not a text", "no result"}) {
        EXPECT_EQ(Run(&Gateway::Comment, small::Istanbul, small::Kozbasi, small::Mercimek, title, ""),
                  Text("OOPS_ERROR"))
            << title;
        // The response itself succeeds, so the error comes from reading its body.
        EXPECT_TRUE(Exchanges("/europe-west1/comment").back().response.ok()) << title;
    }
}
