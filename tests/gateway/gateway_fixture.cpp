/*
 * Starts the gateway on a simulated phone and brings it to the states from which the gateway tests
 * begin. BecomeCustomer builds on Visit, and PlaceOrder needs the basket that BecomeCustomer
 * fills. Operations run through Await, which leaves their duration in `seconds`.
 */
#include "gateway/gateway_fixture.h"

#include "codec/invitation.h"
#include "gateway/operation.h"

void GatewayTest::Launch() {
    phone.Launch([this](engine::SceneObject& root) {
        // `emplace` replaces the client and state of an earlier launch, while the backend keeps
        // its accounts and documents, as with a real restart.
        root.Add<FirebaseController>(client.emplace(phone.device(), backend.settings()), state.emplace());
        root.Add<WWWController>();
    });
    phone.WaitUntil([] { return *WWWController::IsReady; }, "the picture cache");
}

QString GatewayTest::Text(const QString& code) {
    // An unknown code would otherwise give an empty text, which could match another empty result
    // unnoticed.
    EXPECT_NE(TextOf(code), "") << code.toStdString();
    return TextOf(code);
}

void GatewayTest::Await(engine::Routine routine) {
    constexpr double Patience = 100;
    phone.Run(_Timed(std::move(routine)), Patience);
}

engine::Routine GatewayTest::_Timed(engine::Routine routine) {
    // Uses the scene's clock, so it measures simulated seconds and not the test's running time.
    const double start = phone.scene().time();
    co_await std::move(routine);
    seconds = phone.scene().time() - start;
}

void GatewayTest::Visit() {
    state->user.emplace().AddAddress(
        {small::Istanbul, "İstanbul", small::Kadikoy, "Kadıköy", small::Caferaga, "Caferağa"});
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(Run(&Gateway::Anonymous), Ok);
    ASSERT_EQ(Run(&Gateway::SaveAddresses, "Ev", "Moda Cad. 1"), Ok);
}

void GatewayTest::BecomeCustomer() {
    Visit();
    ASSERT_EQ(Run(&Gateway::Register, Email, Typed), Ok);
    ASSERT_EQ(Run(&Gateway::StartVerification, Number), Ok);
    ASSERT_EQ(Run(&Gateway::FinishVerification, Number, backend.lastSmsCode()), Ok);
    const auto invitation =
        codec::Invitation::FromText(backend->IssueInvitation({small::Kozbasi}), backend.settings().phoneSalt).value();
    ASSERT_EQ(
        Run(&Gateway::SetInviterRestaurant, invitation.batchCode, invitation.partnerCode, invitation.invitationCode),
        Ok);
    ASSERT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
    // Comes after GetRestaurants because a menu can only be merged into a restaurant that is
    // already listed.
    ASSERT_EQ(Run(&Gateway::GetRestaurant, small::Istanbul, small::Kozbasi), Ok);
    state->basket.emplace(user(), small::Kozbasi).basketItems
        << BasketItem(small::AdanaDurum, {small::Sogan}, {small::Kasar}, small::PatatesAyran,
                      {CustomCode(small::Acili, small::AciSeviyesi)});
}

QString GatewayTest::PlaceOrder() {
    EXPECT_EQ(Run(&Gateway::CompleteBasket), Ok);
    return state->basket->code;
}
