/*
 * Follows orders from placing to their end: what is accepted, how the kitchen moves them on as the
 * test clock advances, and how stars are granted, spent and given back. An order lives in two
 * places, as a document under the partner and as a summary under the user's address, and the tests
 * read both. The kitchen is not waited for: a test advances the clock, and the next read shows the
 * steps that have fallen due. Some tests run on a folder, to restart the backend or to look into
 * its database; the others stay in memory.
 */
#include "backend_fixture.h"
#include "support/long_customer.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cmath>

namespace {

using local_backend::OrderStatus;

constexpr int WithStars = 2;

class OrdersTest : public BackendFixture {
protected:
    Json Order(const QString& code) { return Stored("partners/" + Partner + "/orders/" + code); }
    QString Own(const QString& path = {}) const { return "users/" + user.id + path; }
    // A missing rewards document, or one without this partner, counts as no stars.
    int Stars() {
        return backend->Document(Own("/rewards/izmir")).value_or(Json::object()).value(qPrintable(Partner), 0);
    }

    // Asks for a move through the public function, under the rules for users; `backend->MoveOrder`
    // sets a status by hand instead. The reason is sent with every move, cancellation or not.
    QString Move(const User& mover, const QString& code, OrderStatus status) {
        return Result(mover, "orderStatus",
                      {{"isUser", false},
                       {"partnerCode", Partner},
                       {"orderCode", code},
                       {"orderStatus", status},
                       {"cancellationReason", "Vazgeçtim"}});
    }

    // Registered with the backend in memory that the fixture's constructor started. A test that
    // calls `Start` with a folder must register again, since the new backend does not know this
    // user.
    User user = Customer("ayse@ornek.com", "5321234567");
};

TEST_F(OrdersTest, AnOrderIsTakenFromTheMenuAndNotOnTrust) {
    ASSERT_EQ(Place(user, OrderOf("A")), "SUCCESS");
    Json order = Order("A");
    // Name and price must be the menu's, whatever the request says about the food.
    EXPECT_EQ(order["orderItems"][0]["food"], Json({{"code", "pide"}, {"name", "Pide"}, {"price", 37.4}}));
    EXPECT_EQ(order["orderItems"][0]["customs"][1]["title"], "Soslar");
    EXPECT_EQ(order["orderItems"][1]["combo"], nullptr);
    EXPECT_EQ(order["userCode"], Json(user.id));
    EXPECT_EQ(order["address"], Json({{"code", "home1"},
                                      {"name", "Ev"},
                                      {"cityName", "İzmir"},
                                      {"districtName", "Konak"},
                                      {"neighbourhoodName", "Alsancak"},
                                      {"details", "Kıbrıs Şehitleri Cd. No 3"}}));
    EXPECT_EQ(order["notes"], "Zili çalmayın");
    EXPECT_EQ(order["reward"], 3 * 7);
    EXPECT_EQ(order["time"], 1'800'000);
    EXPECT_EQ(Stored(Own("/orders/home1"))["A"], Json({{"restaurant", order["restaurant"]},
                                                       {"dateTime", clock.epochMillis()},
                                                       {"isRated", false},
                                                       {"orderStatus", 0},
                                                       {"cancellationReason", ""}}));

    EXPECT_EQ(Place(user, OrderOf("B")), "ORDER_IN_PROGRESS");
    // Ninety seconds complete the first order; until then a second one is refused.
    clock.Advance(90);
    ASSERT_EQ(Place(user, OrderOf("B")), "SUCCESS");
    // B is itself in progress now, so this answer also shows that a used code is noticed before a
    // running order.
    EXPECT_EQ(Place(user, OrderOf("B")), "CODE_TAKEN");
    EXPECT_EQ(Order("B")["number"], 2);
    EXPECT_EQ(Stored(Own())["orderCount"], 2);
    // Two accepted orders of two pides each make 4; the refused attempts are not counted.
    EXPECT_EQ(Stored(Own("/other/history")), Json({{"pide", 4}}));
}

TEST_F(OrdersTest, ARefusedOrderLeavesNothingBehind) {
    const QStringList before = backend->DocumentPaths("users");
    const struct {
        const char* pointer;
        Json value;
        QString result;
    } cases[] = {{"/orderItems/1/food/code", "soup", "NOT_ON_MENU"},
                 {"/orderItems/0/addedIngredients/0/code", "onion", "NOT_ON_MENU"},
                 {"/orderItems/0/combo/code", "cola", "NOT_ON_MENU"},
                 {"/orderItems/0/customs/0/primaryCode", "none", "NOT_ON_MENU"},
                 {"/orderItems", Json::array(), "EMPTY_ORDER"},
                 {"/paymentMethod", 3, "WRONG_PAYMENT_METHOD"},
                 {"/paymentMethod", WithStars, "INSUFFICIENT_REWARDS"},
                 {"/restaurant/code", "nobody", "CLOSED"},
                 {"/code", "A/secret/data", "400"},
                 {"/address/code", "..", "400"}};
    for (const auto& [pointer, value, result] : cases) {
        Json order = OrderOf("A");
        order[Json::json_pointer(pointer)] = value;
        EXPECT_EQ(Place(user, order), result) << pointer;
    }
    // The nearest float below the right price is already wrong: the price must match exactly, with
    // no tolerance.
    EXPECT_EQ(Place(user, OrderOf("A"), std::nextafter(OrderPrice(), 0.0F)), "WRONG_PRICE");
    EXPECT_EQ(backend->DocumentPaths("users"), before);

    backend->PutDocument(Own("/other/blocked"), {{"all", Json::array({Partner})}});
    EXPECT_EQ(Place(user, OrderOf("A")), "BLOCKED");
    // The block is still in place here and in the next case, so the answers show that invitation
    // and phone number are checked before it.
    backend->PutDocument(Own("/secret/data"), {{"phone", "5321234567"}});
    EXPECT_EQ(Place(user, OrderOf("A")), "NOT_INVITED");
    backend->PutDocument(Own("/secret/data"), {{"inviterRestaurantCode", Partner}});
    EXPECT_EQ(Place(user, OrderOf("A")), "NOT_VERIFIED");
    EXPECT_EQ(backend->DocumentPaths("partners"), QStringList());
}

TEST_F(OrdersTest, AnOrderThatTheAppWouldNotSendIsRefused) {
    const Json restaurant = Stored(PartnerPath);
    // Gives the whole list back with its first entry changed, because the merge patch applied
    // below replaces arrays outright and does not reach into their entries.
    const auto changed = [&](const char* list, const Json& rules) {
        Json entries = restaurant[list];
        entries[0].update(rules);
        return Json{{list, entries}};
    };
    const auto week = [](const Json& day) { return Json::array({day, day, day, day, day, day, day}); };
    // A copy of the home address, spoilt in one respect and given its own code, so that an order
    // can pick it by that code alone.
    const auto address = [](const char* code, const Json& fields) {
        Json home = HomeAddress();
        home.update(fields);
        home["code"] = code;
        return home;
    };
    Json own = Stored(Own());
    for (const auto& [code, fields] :
         std::vector<std::pair<const char*, Json>>{{"unnamed", {{"name", ""}}},
                                                   {"no door", {{"details", ""}}},
                                                   {"put away", {{"isActive", false}}},
                                                   {"no district", {{"districtCode", ""}}},
                                                   {"unserved", {{"neighbourhoodCode", "bornova"}}},
                                                   {"unknown", {{"neighbourhoodCode", "nowhere"}}},
                                                   {"climbing", {{"neighbourhoodCode", "bornova/../alsancak"}}},
                                                   {"in Ankara", {{"cityCode", "ankara"}}}})
        own["addresses"].push_back(address(code, fields));
    backend->PutDocument(Own(), own);
    const User stranger = Customer("ali@ornek.com", "5329876543");
    Json strangers = Stored("users/" + stranger.id);
    // Both customers registered with the same home address, so the stranger's needs a code that
    // the user does not have; otherwise the order would simply find the user's own.
    strangers["addresses"][0]["code"] = "theirs";
    backend->PutDocument("users/" + stranger.id, strangers);
    const struct {
        const char* attack;
        Json restaurant; ///< laid over the restaurant
        // Where to change the order before it is sent; null sends it as it is, so that the changed
        // restaurant alone is at fault.
        const char* pointer;
        Json value;
        QString result;
    } attacks[] = {
        {"above the most", {{"averageOrder", 8.0}}, nullptr, nullptr, "OVER_PRICE"},
        {"below the least", {{"averageOrder", 200.0}}, nullptr, nullptr, "INSUFFICIENT_PRICE"},
        {"on a day off", {{"onOffDays", week(false)}}, nullptr, nullptr, "CLOSED"},
        {"before the opening", {{"opensAt", week("13:00")}}, nullptr, nullptr, "CLOSED"},
        {"two of one choice", changed("customGroups", {{"type", 1}}), nullptr, nullptr, "WRONG_CHOICES"},
        {"a forced choice left out", changed("customGroups", {{"type", 1}, {"isForced", true}}),
         "/orderItems/0/customs", Json::array(), "WRONG_CHOICES"},
        {"an extra twice", Json::object(), "/orderItems/0/addedIngredients/1/code", "egg", "WRONG_CHOICES"},
        {"a choice twice", Json::object(), "/orderItems/0/customs/1/primaryCode", "hot", "WRONG_CHOICES"},
        {"a fixed ingredient removed", changed("ingredients", {{"isRemovable", false}}), nullptr, nullptr,
         "NOT_ON_MENU"},
        {"a food that the menu hides", changed("menuItems", {{"isHidden", true}}), nullptr, nullptr, "NOT_ON_MENU"},
        {"to another user's address", Json::object(), "/address/code", "theirs", "WRONG_ADDRESS"},
        {"to an address without a name", Json::object(), "/address/code", "unnamed", "WRONG_ADDRESS"},
        {"to an address without a door", Json::object(), "/address/code", "no door", "WRONG_ADDRESS"},
        {"to an address put away", Json::object(), "/address/code", "put away", "WRONG_ADDRESS"},
        {"to an address without a district", Json::object(), "/address/code", "no district", "WRONG_ADDRESS"},
        {"to a neighbourhood not served", Json::object(), "/address/code", "unserved", "WRONG_ADDRESS"},
        {"to a neighbourhood that is not there", Json::object(), "/address/code", "unknown", "WRONG_ADDRESS"},
        {"to a neighbourhood that climbs the path", Json::object(), "/address/code", "climbing", "WRONG_ADDRESS"},
        {"to an address in another city", Json::object(), "/address/code", "in Ankara", "WRONG_ADDRESS"},
    };
    // Taken after the setup above, so that the comparison covers just what the refused orders
    // might leave behind.
    const QStringList paths = backend->DocumentPaths("users");
    std::map<QString, Json> before;
    for (const QString& path : paths)
        before[path] = Stored(path);
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.attack);
        Json changed = restaurant;
        // Starts from the untouched restaurant each time, so the changes of one case do not reach
        // the next.
        changed.merge_patch(attack.restaurant);
        backend->PutDocument(PartnerPath, changed);
        Json order = OrderOf("A");
        if (attack.pointer)
            order[Json::json_pointer(attack.pointer)] = attack.value;
        EXPECT_EQ(Place(user, order), attack.result);
        EXPECT_EQ(backend->DocumentPaths("partners"), QStringList());
        EXPECT_EQ(backend->DocumentPaths("users"), paths);
        for (const QString& path : paths)
            EXPECT_EQ(Stored(path), before[path]) << path.toStdString();
    }
}

TEST_F(OrdersTest, StarsAreWorkedOutOnThePriceAsShown) {
    // 16,80 + 266,40 + 16,80 adds up to a hair below 300, and 33,40 + 161,80 + 16,80 to a hair above 212.
    Json restaurant = Stored(PartnerPath);
    // An `averageOrder` of 600 makes 300 the least that may be ordered. With both reward settings
    // at 50, a star is earned or spent for each whole unit of price.
    restaurant.update(Json::parse(R"({"averageOrder": 600.0, "rewardCoefficient": 50.0, "rewardPayment": 50.0,
      "foods": [{ "code": "borek", "price": 33.4 }, { "code": "tost", "price": 161.8 },
                { "code": "salgam", "price": 16.8 }, { "code": "kebap", "price": 266.4 }],
      "menuItems": [{ "foodCode": "borek" }, { "foodCode": "tost" }, { "foodCode": "salgam" }, { "foodCode": "kebap" }]
    })"));
    backend->PutDocument(PartnerPath, restaurant);
    const auto order = [](const QString& code, const QStringList& foods, int paymentMethod) {
        Json order = OrderOf(code, paymentMethod);
        order["orderItems"] = Json::array();
        for (const QString& food : foods)
            order["orderItems"].push_back({{"code", food}, {"food", {{"code", food}}}});
        return order;
    };

    // The sum is written in the order of the items, because floats added in another order can
    // round differently and the price must match exactly.
    ASSERT_EQ(Place(user, order("A", {"salgam", "kebap", "salgam"}, 0), 16.8F + 266.4F + 16.8F), "SUCCESS")
        << "300,00 is not below the least of 300";
    EXPECT_EQ(Order("A")["reward"], 300);
    clock.Advance(90);
    EXPECT_EQ(Stars(), 300);

    // Lowers the least order, since 212 would fall below 300.
    restaurant["averageOrder"] = 400.0;
    backend->PutDocument(PartnerPath, restaurant);
    // Exactly enough stars: were the hair above 212 rounded up, 213 would be asked for and the
    // order refused.
    backend->PutDocument(Own("/rewards/izmir"), {{Partner, 212}});
    EXPECT_EQ(Place(user, order("B", {"borek", "tost", "salgam"}, WithStars), 33.4F + 161.8F + 16.8F), "SUCCESS");
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Stored(Own())["rewardsSpent"], 212);
}

TEST_F(OrdersTest, TheKitchenTakesAnOrderThroughItsStatusesAndGrantsStarsOnce) {
    Place(user, OrderOf("A"));
    // Pairs of seconds since the order and the status expected then, chosen on either side of the
    // steps at 20, 50, 65 and 90. The last pair, long after the end, shows that nothing more
    // happens and that the stars are not granted again.
    const std::pair<double, int> steps[] = {{19, 0}, {20, 1}, {49, 1}, {50, 2}, {65, 3}, {89, 3}, {90, 4}, {999, 4}};
    for (const auto& [seconds, status] : steps) {
        clock.Advance(seconds - clock.seconds());
        EXPECT_EQ(Order("A")["orderStatus"], status) << seconds;
        // The moment of acceptance is the step's due time, 20 seconds after the start, however
        // late the read comes; it is -1 before that.
        EXPECT_EQ(Order("A")["millis"], status == 0 ? -1 : clock.startMillis + 20'000);
        EXPECT_EQ(Stored(Own("/orders/home1"))["A"]["orderStatus"], status);
        EXPECT_EQ(Stars(), status == 4 ? 21 : 0);
    }
}

TEST_F(OrdersTest, AReadBesideTheWriterSeesEveryStepThatHasFallenDue) {
    const QTemporaryDir folder;
    Start(folder.path());
    user = Customer("ayse@ornek.com", "5321234567");
    Place(user, OrderOf("A"));
    const auto read = [&](const QString& path) { return BodyOf(Get(user, path))[0]["found"]["fields"]; };
    // The jump from 20 to 65 passes two steps at once, at 50 and at 65, and one read must see both
    // done.
    for (const auto& [seconds, status] : {std::pair(19, "0"), std::pair(20, "1"), std::pair(65, "3")}) {
        clock.Advance(seconds - clock.seconds());
        // Read first, before anything else lets the kitchen catch up.
        EXPECT_EQ(read("partners/" + Partner + "/orders/A")["orderStatus"]["integerValue"], status) << seconds;
        EXPECT_EQ(read(Own("/orders/home1"))["A"]["mapValue"]["fields"]["orderStatus"]["integerValue"], status);
    }
}

/// Runs `sql` on the database in `folder`, beside its backend or while there is none.
void Execute(const QString& folder, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(folder).filePath("backend.sqlite").toUtf8(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Empties the database's log, so that its size tells what the next writes write.
void EmptyLog(const QString& folder) {
    Execute(folder, "PRAGMA wal_checkpoint(TRUNCATE)");
    // A checkpoint hindered by another connection is not reported as an error, so the size of the
    // log is what shows that it was emptied.
    ASSERT_EQ(QFileInfo(QDir(folder).filePath("backend.sqlite-wal")).size(), 0);
}

TEST_F(OrdersTest, AStepOnYearsOfSummariesWritesOneAndEveryOneIsReadAsBefore) {
    const QTemporaryDir folder;
    Start(folder.path());
    user = Customer("ayse@ornek.com", "5321234567");
    ASSERT_EQ(Place(user, OrderOf("A")), "SUCCESS");
    const Json complaint = {
        {"partnerCode", Partner}, {"orderCode", "A"}, {"code", "CA"}, {"complaint", "Geç geldi"}, {"userInfo", ""}};
    ASSERT_EQ(Result(user, "complain", complaint), "SUCCESS");
    // Ended by hand, which leaves the clock at its start: B can be placed at once and its steps
    // fall due at 20, 50, 65 and 90.
    backend->MoveOrder("A", OrderStatus::COMPLETE);
    backend->LayIn(EndedOrders(*backend, Partner, "A", "CA", 3000));
    // Whole, in a database from before the store kept a map by its entries.
    const QString path = Own("/orders/home1");
    const Json whole = Stored(path);
    // Putting the document anew stores it whole; with the entries table dropped below, the next
    // backend has to open a database of the older form.
    backend->DeleteDocument(path);
    backend->PutDocument(path, whole);
    backend.reset();
    Execute(folder.path(), "DROP VIEW sizes; DROP TABLE entries");
    Start(folder.path());
    const auto read = [&] { return BodyOf(Get(user, path))[0]["found"]; };
    const Json before = read();
    // The 3000 ended orders laid in, and A itself.
    ASSERT_EQ(before["fields"].size(), 3001);

    ASSERT_EQ(Place(user, OrderOf("B")), "SUCCESS");
    QStringList times = {before["updateTime"].get<QString>()};
    for (const double seconds : {20, 50, 65, 90}) {
        clock.Advance(seconds - clock.seconds());
        times << read()["updateTime"].get<QString>();
    }
    EXPECT_EQ(times.size(), QSet(times.begin(), times.end()).size()) << "each step changes the document";
    Json after = read()["fields"];
    EXPECT_EQ(after["B"]["mapValue"]["fields"]["orderStatus"]["integerValue"], "4");
    // With B taken out, the other 3001 summaries must equal what was read before the four steps.
    after.erase("B");
    EXPECT_EQ(after, before["fields"]) << "every other summary, in its place";

    // A step that changes a summary's size rewrites all that follows it in a document kept whole.
    EmptyLog(folder.path());
    ASSERT_EQ(Place(user, OrderOf("C")), "SUCCESS");
    // The log holds what placing C wrote, and it must stay below an eighth of the document's size
    // as JSON; rewriting the whole document would go far beyond that.
    EXPECT_LT(QFileInfo(folder.filePath("backend.sqlite-wal")).size(), codec::WriteJson(before).size() / 8)
        << "the new summary is written alone";
    EXPECT_EQ(Stored(path).size(), 3003);
}

TEST_F(OrdersTest, AccountsTokensAndTheKitchenOutlastARestart) {
    const QTemporaryDir folder;
    Start(folder.path());
    user = Customer("ayse@ornek.com", "5321234567");
    Place(user, OrderOf("A"));
    backend->PutDocument("caches/appdata", {{"lock", true}});
    const Json settings = backend->settings().FileContent("");

    // The order's steps fall due with no request to carry them out, so the next backend has to
    // catch up from what is stored.
    clock.Advance(600);
    Start(folder.path());
    EXPECT_EQ(backend->settings().FileContent(""), settings);
    // A value that differs from the catalogue's: laying the catalogue in again on a folder with
    // data would undo it.
    EXPECT_EQ(Stored("caches/appdata")["lock"], true) << "the catalogue was laid in again";
    // Acceptance is dated by its due time and not by the restart at 600 seconds.
    EXPECT_EQ(Order("A")["millis"], clock.startMillis + 20'000);
    EXPECT_EQ(Stars(), 21);
    EXPECT_EQ(Place(user, OrderOf("A")), "CODE_TAKEN");
}

TEST_F(OrdersTest, StarsAreTakenAtOnceAndGivenBackOnce) {
    // Just what the order costs in stars, so the balance falls to 0 as soon as it is placed.
    backend->PutDocument(Own("/rewards/izmir"), {{Partner, 85}});
    ASSERT_EQ(Place(user, OrderOf("A", WithStars)), "SUCCESS");
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Stored(Own())["rewardsSpent"], 85);

    EXPECT_EQ(Move(user, "A", OrderStatus::CANCELLED_BY_USER), "SUCCESS");
    // A second cancellation is refused; otherwise the 85 stars would be given back twice.
    EXPECT_EQ(Move(user, "A", OrderStatus::CANCELLED_BY_USER), "WRONG_STATUS");
    // Long enough for an order to be completed, to show that the kitchen leaves a cancelled one
    // alone.
    clock.Advance(100);
    EXPECT_EQ(Stored(Own("/orders/home1"))["A"]["cancellationReason"], "Vazgeçtim");
    EXPECT_EQ(Stars(), 85);
    EXPECT_EQ(Stored(Own())["rewardsSpent"], 0);

    Place(user, OrderOf("B", WithStars));
    clock.Advance(100);
    EXPECT_EQ(Order("B")["orderStatus"], 4);
    EXPECT_EQ(Stars(), 0) << "an order paid with stars earns none";
}

TEST_F(OrdersTest, OnlyTheOwnerMovesAnOrderAndOnlyByLegalMoves) {
    Place(user, OrderOf("A"));
    const User stranger = SignUp("ali@ornek.com");
    EXPECT_EQ(Move(stranger, "A", OrderStatus::CANCELLED_BY_USER), "WRONG_ORDER");
    EXPECT_EQ(Result(stranger, "complain", {{"partnerCode", Partner}, {"orderCode", "A"}}), "WRONG_ORDER");

    // Pairs of old and new status: a user may cancel an order that is still waiting and confirm
    // one that was accepted but not completed. The loops try 8 times 10 pairs, including the new
    // statuses -1 and 8 at the edges.
    const std::set<std::pair<int, int>> legal = {{0, 6}, {1, 4}, {2, 4}, {3, 4}};
    for (int from = 0; from <= 7; ++from) {
        for (int to = -1; to <= 8; ++to) {
            // Puts the order back by hand before each attempt, since a legal move changes it. The
            // clock stands still, so the kitchen does not interfere.
            backend->MoveOrder("A", OrderStatus{from});
            const bool isLegal = legal.contains({from, to});
            EXPECT_EQ(Move(user, "A", OrderStatus{to}), isLegal ? "SUCCESS" : "WRONG_STATUS") << from << " to " << to;
            EXPECT_EQ(Order("A")["orderStatus"], isLegal ? to : from);
        }
    }
}

TEST_F(OrdersTest, AHeldKitchenWaitsAndAnyOrderCanBeMovedByHand) {
    backend->HoldKitchen();
    Place(user, OrderOf("A"));
    clock.Advance(600);
    backend->HoldKitchen(false);
    // The 600 seconds under hold do not count: the order is still waiting, and its first step
    // comes 20 seconds after the release.
    EXPECT_EQ(Order("A")["orderStatus"], 0);
    clock.Advance(20);
    EXPECT_EQ(Order("A")["orderStatus"], 1);

    Json byHand = Order("A");
    byHand["code"] = "B";
    // Stored as a document and not placed, so B has no summary under the user; moving it must work
    // all the same.
    backend->PutDocument("partners/" + Partner + "/orders/B", byHand);
    backend->MoveOrder("B", OrderStatus::COMPLETE);
    EXPECT_EQ(Stars(), 21);
    backend->MoveOrder("B", OrderStatus::CANCELLED_BY_RESTAURANT, "Adres bulunamadı");
    // Cancelling a completed order takes back the 21 stars it had earned, and the flag below
    // records that this was done.
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Order("B")["rewardReclaimed"], true);
    EXPECT_THROW(backend->MoveOrder("C", OrderStatus::COMPLETE), std::runtime_error);
}

} // namespace
