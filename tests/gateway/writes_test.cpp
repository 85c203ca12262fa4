#include "codec/hashes.h"
#include "gateway/gateway_fixture.h"
#include "local_backend/paths.h"
#include "model/codes.h"
#include "orvane/constants.h"

namespace {

using codec::Json;

class Writes : public GatewayTest {
protected:
    Writes() { BecomeCustomer(); }

    QString UserText() {
        const Json all = {codec::ToJson(user()), codec::ToJson(user().orders), codec::ToJson(user().history),
                          codec::ToJson(user().allRewards.keys())};
        return codec::JsonText(all);
    }

    /// The arguments of the last call, with a random "code" shown as "…".
    QString Arguments(const QString& function) {
        static const QRegularExpression RandomCode(R"(^\{"code":"\K[A-Za-z0-9]{10})");
        return backend.Sent("call " + function + '$').back().arguments.replace(RandomCode, "…");
    }

    Json StoredOrder(const QString& code) {
        return backend->Document("partners/" + small::Kozbasi + "/orders/" + code).value();
    }
};

TEST_F(Writes, AnOrderIsPricedFromItsOwnRestaurantWhicheverIsSelected) {
    state->selectedRestaurantCode = small::Nuri;
    state->basket->basketItems << BasketItem(small::Ayran, {}, {}, {}, {});
    const QString code = PlaceOrder();

    const Order& order = user().orders.at(0);
    const QString mini = R"({"restaurant":{"code":"%1","name":"Közbaşı Dürüm Evi","landline":"%2"},"dateTime":%3,)"
                         R"("isRated":false,"orderStatus":0,"cancellationReason":""})";
    EXPECT_EQ(Arguments("order"),
              QString(R"({"order":%1,"orderMini":%2,"price":307.5,"orderCount":1,"cityCode":"istanbul"})")
                  .arg(codec::JsonText(codec::JsonText(codec::ToJson(order))),
                       codec::JsonText(
                           mini.arg(small::Kozbasi, order.restaurant.landline, codec::JsonText(order.dateTime)))));
    EXPECT_EQ(user().history.value(small::AdanaDurum), 1);
    EXPECT_EQ(StoredOrder(code)["reward"], 90);
}

TEST_F(Writes, ABasketWhoseMenuIsNotLoadedIsNotSent) {
    FindByCode(state->restaurants, small::Kozbasi)->Clear();
    EXPECT_EQ(Run(&Gateway::CompleteBasket), Oops());
    EXPECT_TRUE(backend.Sent("call order").empty());
}

TEST_F(Writes, AnOrderThatTheRestaurantHasOutdatedSaysWhyTryingAgainCannotHelp) {
    const QString path = local_backend::RestaurantPath(small::Istanbul, small::Kozbasi);
    Json restaurant = backend->Document(path).value();
    for (Json& combo : restaurant["combos"])
        combo["isActive"] = false;
    backend->PutDocument(path, restaurant);
    EXPECT_EQ(Run(&Gateway::CompleteBasket), Text("OFF_MENU"));
    EXPECT_TRUE(user().orders.isEmpty());
    EXPECT_EQ(user().history.value(small::AdanaDurum), 0);

    const std::pair<QString, QString> cases[] = {
        {"WRONG_CHOICES", Text("OFF_MENU")}, {"CLOSED", Text("CLOSED")}, {"WRONG_PRICE", Oops()}};
    for (const auto& [refusal, text] : cases) {
        backend.Inject("call", backend.FunctionReply({{"result", refusal}}), 1);
        EXPECT_EQ(Run(&Gateway::CompleteBasket), text) << qPrintable(refusal);
    }
}

TEST_F(Writes, AnOrderIsPrintedOnlyWhenTheLoggerIsOn) {
    static QString printed;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { printed += line; });
    backend.Inject("call", Mishap::Fail());
    for (const bool isOn : {false, true}) {
        printed.clear();
        Constants::DisableLogger = !isOn;
        Constants::ExcludeAllFromLogger = !isOn;
        Run(&Gateway::CompleteBasket);
        EXPECT_EQ(printed.contains(gateway().firebaseUser->code), isOn);
        EXPECT_EQ(printed.contains("Moda Cad. 1"), isOn);
    }
    qInstallMessageHandler(previous);
}

TEST_F(Writes, FunctionsSendExactlyTheirArguments) {
    const QString key = codec::PhoneKey(Number, backend.settings().phoneSalt);
    const QString code = PlaceOrder();
    EXPECT_EQ(Run(&Gateway::SetOrderStatus, code, OrderStatus::CANCELLED_BY_USER), Ok);
    // A comment asks for three orders of the food.
    backend->PutDocument(local_backend::UserPath(gateway().firebaseUser->code) + "/other/history",
                         {{small::AdanaDurum.toStdString(), 3}});
    EXPECT_EQ(Run(&Gateway::Comment, small::Istanbul, small::Kozbasi, small::AdanaDurum, "İyi", "Çok iyi"), Ok);
    EXPECT_EQ(Run(&Gateway::Complain, code, small::Kozbasi, "Soğuk"), Ok);
    EXPECT_EQ(Run(&Gateway::Delete), Ok);

    EXPECT_EQ(Arguments("startVerification"), R"({"phone":"5321234567"})");
    EXPECT_EQ(Arguments("finishVerification"),
              QString(R"({"phone":"5321234567","sha256":"%1","code":"%2"})").arg(key, backend.lastSmsCode()));
    EXPECT_TRUE(Arguments("QR").contains(QRegularExpression(R"(^\{"batchCode":".{3}","partnerCode":")" +
                                                            small::Kozbasi + R"(","invitationCode":".{17}"\}$)")));
    EXPECT_EQ(Arguments("orderStatus"),
              QString(R"({"isUser":true,"partnerCode":"%1","addressCode":"%2","orderCode":"%3","orderStatus":6,)"
                      R"("cancellationReason":"Kullanıcı tarafından iptal edildi."})")
                  .arg(small::Kozbasi, user().activeAddressCode, code));
    EXPECT_EQ(Arguments("comment"),
              QString(R"({"code":"…","cityCode":"istanbul","restaurantCode":"%1","foodCode":"%2",)"
                      R"("title":"İyi","description":"Çok iyi"})")
                  .arg(small::Kozbasi, small::AdanaDurum));
    EXPECT_EQ(Arguments("complain"),
              QString(R"({"code":"…","orderCode":"%1","partnerCode":"%2","complaint":"Soğuk","userInfo":"5321234567"})")
                  .arg(code, small::Kozbasi));
    EXPECT_EQ(Arguments("delete"), QString(R"({"sha256":"%1"})").arg(key));

    state.reset();
    Run(&Gateway::Delete);
    EXPECT_EQ(Arguments("delete"), R"({"sha256":"SKIP"})");
}

TEST_F(Writes, AFunctionExplainsOnlyItsOwnRefusals) {
    const std::pair<Mishap, QString> cases[] = {
        {backend.FunctionReply({{"result", "WRONG_VERIFICATION_CODE"}}), Text("WRONG_VERIFICATION_CODE")},
        {backend.FunctionReply({{"result", "WRONG_QR_CODE"}}), Oops()},
        {backend.FunctionReply({{"result", "SUCCESS"}}), Oops()},
        {backend.FunctionReply(Json::array()), Oops()},
        {Mishap::Reply(R"({"result":"no envelope"})"), Oops()}};
    for (const auto& [mishap, text] : cases) {
        backend.Inject("call", mishap, 1);
        EXPECT_EQ(Run(&Gateway::FinishVerification, "5000000000", "123456"), text);
        EXPECT_EQ(user().phone, Number);
    }
    backend.Inject("call", Mishap::DelayReply(65));
    EXPECT_EQ(Run(&Gateway::CompleteBasket), Ok);
}

TEST_F(Writes, AddressesAndRatingsReachTheirDocuments) {
    const QString code = PlaceOrder();
    backend->MoveOrder(code, local_backend::OrderStatus::COMPLETE);
    user().SetScore(2, 2);
    EXPECT_EQ(Run(&Gateway::SetRating, code, 4.0F, 6.0F), Ok);
    EXPECT_EQ(Run(&Gateway::UpdateAddresses, small::Besiktas, "Beşiktaş", small::Bebek, "Bebek"), Ok);
    const QString home = user().activeAddressCode;
    user().AddAddress({small::Ankara, "Ankara", small::Cankaya, "Çankaya", small::Kizilay, "Kızılay"});
    EXPECT_EQ(Run(&Gateway::SaveAddresses, "İş", "Kat 3"), Ok);
    EXPECT_EQ(Run(&Gateway::SetActiveAddressCode, home), Ok);

    const User stored = codec::FromJson<User>(backend->Document(userPath()).value()).value();
    EXPECT_EQ(std::tuple(stored.tasteScore, stored.portionScore, stored.ratingCount), std::tuple(3, 4, 2));
    EXPECT_EQ(stored.activeAddress()->neighbourhoodName, "Bebek");
    EXPECT_EQ(stored.addresses.value(1).details, "Kat 3");
    EXPECT_TRUE(backend->Document(userPath() + "/rewards/ankara"));
    EXPECT_EQ(StoredOrder(code)["isRated"], true);
    EXPECT_EQ(backend->Document(userPath() + "/orders/" + home).value()[code.toStdString()]["isRated"], true);
    const Json scores = backend->Document("partners/" + small::Kozbasi + "/secret/scores").value();
    EXPECT_EQ(scores.at(gateway().firebaseUser->code.toStdString()).at("portionScore"), 6);
}

TEST_F(Writes, EachOptimisticWritePutsTheUserBackWhenItFailsOrReachesItsLimit) {
    const QString code = PlaceOrder();
    user().allRewards.clear();
    const QString before = UserText();
    const std::pair<std::function<QString()>, double> writes[] = {
        {[&] { return Run(&Gateway::UpdateAddresses, "d", "D", "n", "N"); }, 10},
        // Its limit, and then the user read back to learn that nothing was stored, in a few frames.
        {[&] { return Run(&Gateway::SaveAddresses, "İş", "Kat 3"); }, 10.1},
        {[&] { return Run(&Gateway::SetActiveAddressCode, "other"); }, 10},
        {[&] { return Run(&Gateway::SetRating, code, 4.0F, 5.0F); }, 10},
        {[&] { return Run(&Gateway::CompleteBasket); }, 70},
        {[&] { return Run(&Gateway::SetOrderStatus, code, OrderStatus::CANCELLED_BY_USER); }, 70}};
    for (const auto& [write, limit] : writes) {
        for (const bool isDropped : {false, true}) {
            backend.Inject("commit|call", isDropped ? Mishap::Drop() : Mishap::Fail(), 1);
            EXPECT_EQ(write(), Oops());
            EXPECT_NEAR(seconds, isDropped ? limit : 0, 0.1);
            EXPECT_EQ(UserText(), before);
        }
    }
}

TEST_F(Writes, ALateFailureDoesNotWipeWhatWasDoneSince) {
    Mishap lateFailure = Mishap::Fail();
    lateFailure.replyDelay = 12;
    backend.Inject("commit", lateFailure, 1);
    EXPECT_EQ(Run(&Gateway::SaveAddresses, "İş", "Kat 3"), Oops());
    EXPECT_EQ(Run(&Gateway::SaveAddresses, "Okul", "Kat 4"), Ok);
    phone.Wait(3);
    EXPECT_EQ(user().activeAddress()->name, "Okul");
}

TEST_F(Writes, ALateSuccessLeavesTheWriteFailedAndTheUserRestored) {
    const QString before = UserText();
    backend.Inject("call order", Mishap::DelayReply(72));
    const QString result = gateway().GenerateResult();
    Await(gateway().CompleteBasket(result));
    phone.Wait(3);
    EXPECT_FALSE(gateway().GetResultState(result));
    EXPECT_EQ(UserText(), before);
}

TEST_F(Writes, AWriteIsSettledEvenWhenItsCallerIsStopped) {
    backend.Inject("commit", Mishap::Drop());
    phone.Start(gateway().SaveAddresses(gateway().GenerateResult(), "İş", "Kat 3")).Stop();
    EXPECT_EQ(user().activeAddress()->name, "İş");
    phone.Wait(10.1);
    EXPECT_EQ(user().activeAddress()->name, "Ev");
}

using Listeners = Writes;

TEST_F(Listeners, FollowASummaryToItsEndAndThenStop) {
    const QString code = PlaceOrder();
    ASSERT_EQ(Run(&Gateway::GetOrders, user().activeAddressCode), Ok);
    gateway().ListenBasket(small::Kozbasi, code);
    gateway().ListenRewardsSpent();
    phone.WaitUntil([&] { return user().orders[0].orderStatus == OrderStatus::PREPARING; }, "the acceptance");
    EXPECT_GT(user().orders[0].millis, 0);
    EXPECT_EQ(user().orders[0].time, 12 * 60'000);

    EXPECT_EQ(Run(&Gateway::GetOrder, small::Kozbasi, code), Ok);
    ASSERT_EQ(user().orders.size(), 1);
    EXPECT_EQ(user().orders[0].price(), 275);

    backend->MoveOrder(code, local_backend::OrderStatus::COMPLETE);
    phone.WaitUntil([&] { return !user().currentOrder(); }, "the completion");
    backend->PutDocument(userPath(), {{"rewardsSpent", 275}});
    phone.WaitUntil([&] { return user().rewardsSpent == 275; }, "the stars spent");
    const auto sent = backend.Sent().size();
    phone.Wait(10);
    EXPECT_EQ(backend.Sent().size(), sent);
}

TEST_F(Listeners, TheEndOfAReplacedOrderDoesNotStopTheNextOnesListener) {
    const QString first = PlaceOrder();
    gateway().ListenBasket(small::Kozbasi, first);
    phone.Wait(0.1);
    ASSERT_EQ(Run(&Gateway::SetOrderStatus, first, OrderStatus::CANCELLED_BY_USER), Ok);
    state->basket->code = NewOrderCode();
    const QString second = PlaceOrder();
    gateway().ListenBasket(small::Kozbasi, second);
    phone.Wait(5);

    backend->MoveOrder(second, local_backend::OrderStatus::DELIVERING);
    phone.Wait(3);
    EXPECT_EQ(FindByCode(user().orders, second)->orderStatus, OrderStatus::DELIVERING);
}

TEST_F(Listeners, WhatTheyHeardOutlastsAFailedCancellation) {
    const QString code = PlaceOrder();
    gateway().ListenBasket(small::Kozbasi, code);
    phone.Wait(1);
    backend->MoveOrder(code, local_backend::OrderStatus::COMPLETE);
    backend.Inject("call", Mishap::Delay(5));
    EXPECT_EQ(Run(&Gateway::SetOrderStatus, code, OrderStatus::CANCELLED_BY_USER), Text("NOT_CANCELLABLE"));
    EXPECT_EQ(user().orders[0].orderStatus, OrderStatus::COMPLETE);
}

TEST_F(Listeners, AnnounceOnlyStarsThatRoseAndStopAtASignOut) {
    QStringList risen;
    gateway().OnStarsRose.Add([&](const QString& code) { risen << code; });
    const QString path = userPath() + "/rewards/istanbul";
    backend->PutDocument(path, {{"up", 2}, {"down", 4}, {"kept", 9}});
    ASSERT_EQ(Run(&Gateway::GetRewards, small::Istanbul), Ok);
    phone.Wait(1);
    backend->PutDocument(path, {{"up", 3}, {"down", 2}, {"first", 1}, {"none", 0}});
    phone.Wait(3);
    risen.sort();
    EXPECT_EQ(risen.join(' '), "first up");
    EXPECT_EQ(CodesOf(state->rewards()).join(' '), "none first down up kept");

    backend.Inject("get users/.*/secret", Mishap::Fail());
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, false), Oops());
    EXPECT_FALSE(user().isPhoneComplete());
    const auto sent = backend.Sent().size();
    phone.Wait(10);
    EXPECT_EQ(backend.Sent().size(), sent);
}

} // namespace
