/*
 * Starts a backend on a chosen folder with a small catalogue and a clock the tests move, and wraps
 * its requests in short helpers. A helper builds a request with the request maker, hands it
 * straight to the backend's handler and returns the reply or a part of it. Start must come first,
 * as the helpers that send requests use both objects. The user helpers build on each other: SignUp
 * makes an account, Verified proves a phone for it, and Customer adds an invitation and an
 * address, which makes it ready to order.
 */
#include "backend_fixture.h"

#include "codec/hashes.h"

using codec::Json;
using codec::MemberText;

namespace {

// Opening at 05:00 and closing at 04:59 covers nearly the whole day, so orders do not depend on
// the hour of the test clock. The soup is inactive and the cola is not among the pide's combos,
// which leaves choices that an order should not be able to make.
constexpr auto Restaurant = R"({
  "name": "Pideci", "landline": "02320000000", "isBusy": true, "averageOrder": 100.0,
  "opensAt": ["05:00", "05:00", "05:00", "05:00", "05:00", "05:00", "05:00"],
  "closesAt": ["04:59", "04:59", "04:59", "04:59", "04:59", "04:59", "04:59"],
  "onOffDays": [true, true, true, true, true, true, true],
  "usesReward": true, "rewardCoefficient": 25.0, "rewardPayment": 7.9,
  "menuItems": [ { "code": "m1", "foodCode": "pide" }, { "code": "m2", "foodCode": "soup" } ],
  "foods": [
    { "code": "pide", "name": "Pide", "price": 37.4, "time": 20.0, "includedIngredientCodes": ["onion"],
      "extraIngredientCodes": ["egg", "cheese"], "comboCodes": ["ayran"], "customGroupCodes": ["sauces"] },
    { "code": "soup", "name": "Çorba", "price": 12.0, "isActive": false } ],
  "ingredients": [ { "code": "onion", "name": "Soğan", "price": 9.0 }, { "code": "egg", "name": "Yumurta", "price": 0.1 },
                   { "code": "cheese", "name": "Kaşar", "price": 2.3 } ],
  "combos": [ { "code": "ayran", "name": "Ayran", "price": 5.7 }, { "code": "cola", "name": "Kola", "price": 5.7 } ],
  "customGroups": [ { "code": "sauces", "name": "Soslar", "elements": [
    { "code": "hot", "name": "Acı", "price": 0.7 }, { "code": "mild", "name": "Tatlı", "price": 1.1 } ] } ]
})";

/// Every customer's, in a neighbourhood that the restaurant serves.
constexpr auto Home = R"({
  "code": "home1", "name": "Ev", "cityCode": "izmir", "cityName": "İzmir", "districtCode": "konak",
  "districtName": "Konak", "neighbourhoodCode": "alsancak", "neighbourhoodName": "Alsancak",
  "details": "Kıbrıs Şehitleri Cd. No 3", "isActive": true
})";

// Several values contradict the backend's own records: a pide named Bedava at 0.0 against 37.4 on
// the menu, another address under the code home1, a foreign user, a large reward and a status
// already set. A stored order thus shows which source was used. OrderOf adds the code, restaurant
// and payment method.
constexpr auto Order = R"({
  "address": { "code": "home1", "name": "Saray", "details": "Başka yer" }, "notes": "Zili çalmayın",
  "userCode": "somebody", "reward": 9999, "orderStatus": 4,
  "orderItems": [
    { "code": "line1", "food": { "code": "pide", "name": "Bedava", "price": 0.0 },
      "removedIngredients": [{ "code": "onion" }], "addedIngredients": [{ "code": "egg" }, { "code": "cheese" }],
      "combo": { "code": "ayran" },
      "customs": [{ "primaryCode": "hot", "secondaryCode": "sauces" },
                  { "primaryCode": "mild", "secondaryCode": "sauces" }] },
    { "code": "line2", "food": { "code": "pide" }, "combo": null } ]
})";

} // namespace

void BackendFixture::Start(const QString& folder) {
    // Both callbacks capture the fixture, so the backend must not outlive it. The clock is read at
    // each call, which lets Advance take effect without a restart. A single password round keeps
    // the many sign-ups quick.
    backend.emplace(local_backend::Options{.dataFolder = folder,
                                           .clock = [this] { return clock.epochMillis(); },
                                           .sendSms = [this](const QString&, const QString& code) { lastSms = code; },
                                           .isSynced = false,
                                           .passwordRounds = 1});
    // The restaurant is listed under alsancak, where the home address lies, while bornova lists
    // another one, so an address there is outside its area.
    backend->LayInOnce([](double) {
        return local_backend::Catalogue{
            {{PartnerPath, Json::parse(Restaurant)},
             {"neighbourhoods/alsancak", {{Partner.toStdString(), {{"name", "Pideci"}}}}},
             {"neighbourhoods/bornova", {{"Other", {{"name", "Köfteci"}}}}},
             {"caches/cities", {{"izmir", {{"name", "İzmir"}}}}},
             {"cities/izmir", {{"districts", {{{"konak", "Konak"}}}}}},
             {"cities/izmir/districts/konak", {{"neighbourhoods", {{{"alsancak", "Alsancak"}}}}}},
             {"caches/appdata", {{"lock", false}}}},
            {{"Images/Çay bardağı.png", "picture"}}};
    });
    // Built after the backend because it takes that backend's settings, and rebuilt at each start
    // so that the two agree.
    requests.emplace(backend->settings());
}

Json BackendFixture::BodyOf(const Reply& reply) {
    // value() throws if the body did not parse, so a malformed reply ends the test here instead of
    // passing on as null.
    return codec::ParseJson(reply.body).value();
}

local_backend::Reply BackendFixture::Post(const QString& target, const Json& body, const User& user) {
    return backend->Handle(requests->Post(target, body, user.token));
}

local_backend::Reply BackendFixture::Accounts(const QString& action, const Json& body) {
    return backend->Handle(requests->Accounts(action, body));
}

local_backend::Reply BackendFixture::Renew(const QString& refreshToken) {
    return backend->Handle(requests->Renew(refreshToken));
}

BackendFixture::User BackendFixture::SignUp(const QString& email) {
    // Without an email the body is empty and the account is an unregistered one, which
    // startVerification refuses. The password is the one the tests repeat when they sign in.
    const Json body = email.isEmpty() ? Json::object() : Json{{"email", email}, {"password", "secret password"}};
    const Json session = BodyOf(Accounts("signUp", body));
    // at() throws on a missing member, so a refused sign-up stops the test here.
    return {session.at("localId"), session.at("idToken"), session.at("refreshToken")};
}

BackendFixture::User BackendFixture::Verified(const QString& email, const QString& phone) {
    const User user = SignUp(email);
    EXPECT_EQ(Result(user, "startVerification", {{"phone", phone}}), "SUCCESS");
    // Relies on lastSms still holding the code that the line above had sent.
    EXPECT_EQ(Verify(user, phone, lastSms), "SUCCESS");
    return user;
}

BackendFixture::User BackendFixture::Customer(const QString& email, const QString& phone) {
    const User user = Verified(email, phone);
    EXPECT_EQ(Redeem(user, backend->IssueInvitation()), "SUCCESS");
    // Json::array is spelled out because braces around a single object may be read as that object
    // and not as a list of one.
    const Json addresses = Json::array({HomeAddress()});
    const Json fields = {{"activeAddressCode", "home1"}, {"addresses", addresses}};
    // The mask limits the write to these two fields, so whatever else the user's document holds
    // stays.
    EXPECT_EQ(Commit(user, {Update("users/" + user.id, fields, QStringList{"activeAddressCode", "addresses"})}).status,
              200);
    return user;
}

QString BackendFixture::Name(const QString& path) const {
    return requests->Name(path);
}

local_backend::Reply BackendFixture::Get(const User& user, const QString& path) {
    return backend->Handle(requests->Get(user.token, path));
}

local_backend::Reply BackendFixture::Commit(const User& user, const std::vector<Json>& writes) {
    return backend->Handle(requests->Commit(user.token, writes));
}

Json BackendFixture::Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask) const {
    return requests->Update(path, fields, mask);
}

Json BackendFixture::Stored(const QString& path) {
    // A missing document becomes null, which differs from one that exists but is empty.
    return backend->Document(path).value_or(nullptr);
}

QString BackendFixture::FunctionTarget(const QString& function) const {
    return requests->FunctionTarget(function);
}

Json BackendFixture::Call(const User& user, const QString& function, const Json& arguments) {
    const Reply reply = backend->Handle(requests->Call(user.token, function, arguments));
    return requests->Opened(reply.status, reply.body);
}

QString BackendFixture::Result(const User& user, const QString& function, const Json& arguments) {
    // A refused call can be compared in the same way as an answered one: without a token the
    // result reads "401".
    return MemberText(Call(user, function, arguments), "result");
}

QString BackendFixture::Verify(const User& user, const QString& phone, const QString& code) {
    // The key depends on the running backend's salt, so it is worked out anew for each call.
    const QString key = codec::PhoneKey(phone, backend->settings().phoneSalt);
    return Result(user, "finishVerification", {{"phone", phone}, {"sha256", key}, {"code", code}});
}

QString BackendFixture::Redeem(const User& user, const QString& text) {
    // Cuts the text at fixed places: characters 0 to 2, 3 to 30 and 31 to 47, 48 in all. A text
    // that is too short gives short or empty parts and no error here.
    return Result(
        user, "QR",
        {{"batchCode", text.left(3)}, {"partnerCode", text.mid(3, 28)}, {"invitationCode", text.mid(31, 17)}});
}

Json BackendFixture::HomeAddress() {
    return Json::parse(Home);
}

Json BackendFixture::OrderOf(const QString& code, int paymentMethod) {
    Json order = Json::parse(Order);
    order.update({{"code", code}, {"restaurant", {{"code", Partner}}}, {"paymentMethod", paymentMethod}});
    return order;
}

float BackendFixture::OrderPrice() {
    // The first line comes to 37.4 + 2.4 + 5.7 + 1.8 = 47.3 and the plain second pide brings the
    // order to 84.7. The removed onion takes nothing off.
    constexpr float Line = 37.4F + (0.1F + 2.3F) + 5.7F + (0.7F + 1.1F);
    // Floats round at each addition, so adding the same prices one by one gives a slightly
    // different total. The assertion keeps the prices such that a sum made in another order is
    // noticed.
    static_assert(Line + 37.4F != 37.4F + 0.1F + 2.3F + 5.7F + 0.7F + 1.1F + 37.4F);
    return Line + 37.4F;
}

QString BackendFixture::Place(const User& user, const Json& order, float price) {
    // The order travels as JSON text inside the arguments, with the price beside it and not in it.
    return Result(user, "order",
                  {{"order", codec::JsonText(order)}, {"price", codec::JsonFloat(price)}, {"cityCode", "izmir"}});
}
