/*
 * Sends the local backend writes and function calls as several accounts and checks which ones it
 * accepts. The fixture leaves one order delivered and one being prepared, and small builders turn
 * a path and fields into an update or a delete. Each test is a table run from top to bottom
 * against one backend, so a row sees what the accepted rows before it have stored. The first table
 * compares HTTP statuses, the second the result texts of the functions.
 */
#include "backend_fixture.h"
#include "local_backend/order_status.h"

namespace {

using local_backend::OrderStatus;

/// A user with an order delivered and one being prepared, a neighbour with none, and an account that has just been
/// made and has no document yet.
class RulesTest : public BackendFixture {
protected:
    // DONE is delivered before OPEN is placed, because a user whose order is being prepared is
    // refused another with ORDER_IN_PROGRESS, as the second test shows. The test bodies count on
    // exactly these two states.
    RulesTest() {
        EXPECT_EQ(Place(user, OrderOf("DONE")), "SUCCESS");
        backend->MoveOrder("DONE", OrderStatus::COMPLETE);
        EXPECT_EQ(Place(user, OrderOf("OPEN")), "SUCCESS");
        backend->MoveOrder("OPEN", OrderStatus::PREPARING);
        // Gives the rows on stars a stored value to compare with: writing 30 again is accepted,
        // writing 31 is refused.
        backend->PutDocument(Own("/rewards/izmir"), {{Partner.toStdString(), 30}});
    }

    // The path must begin with a slash, as "/orders/home1" does. Left out, it gives the user's own
    // document.
    QString Own(const QString& path = {}) const { return "users/" + user.id + path; }

    /// A merge of the fields, each named in the mask.
    Json Merge(const QString& path, const Json& fields) const {
        // The mask limits the update to the named fields. Without it Update stands for the whole
        // document, which is how the row "a summary taken away" drops OPEN by sending DONE alone.
        // The backticks keep each key a single step of the field path, whatever characters an id
        // or a code contains.
        QStringList mask;
        for (const auto& field : fields.items())
            mask << '`' + QString::fromStdString(field.key()) + '`';
        return Update(path, fields, mask);
    }

    // Sends back the whole stored summary with the change laid over it, since the mask names the
    // order's code and not the fields below it. A bare {"isRated": true} would replace the summary
    // and lose its other fields.
    Json Marked(const QString& code, const Json& change = {{"isRated", true}}) {
        Json summary = backend->Document(Own("/orders/home1")).value()[code.toStdString()];
        summary.update(change);
        return Merge(Own("/orders/home1"), {{code.toStdString(), summary}});
    }

    // Scores of all raters share one document, keyed by user id, so the rater is given apart from
    // the writer. That lets a row have the neighbour commit Score(user) and be refused.
    Json Score(const User& rater, const Json& scores = {{"tasteScore", 8.0}, {"portionScore", 6.0}}) const {
        return Merge("partners/" + Partner + "/secret/scores", {{rater.id.toStdString(), scores}});
    }

    Json Delete(const QString& path) const { return {{"delete", Name(path)}}; }

    // These members are initialised after the fixture's base and before the constructor's body,
    // which already places orders as the user.
    User user = Customer("ayse@ornek.com", "5321234567");
    User neighbour = Customer("ali@ornek.com", "5320000001");
    User fresh = SignUp("veli@ornek.com");
    User anonymous = SignUp();
};

// Every write is built before the first is committed, so Marked and Stored read the summaries as
// the constructor left them. The commits then build on each other: the timestamp written by the
// second row is the one that "a timestamp may go" deletes.
TEST_F(RulesTest, EachWriteRuleRefusesWhatTheAppNeverWrites) {
    const QString order = "partners/" + Partner + "/orders/";
    const Json newUser = {
        {"activeAddressCode", ""}, {"addresses", Json::array()}, {"orderCount", 0},   {"ratingCount", 0},
        {"tasteScore", 0},         {"portionScore", 0},          {"rewardsSpent", 0}, {"lastSeenNotification", 0}};
    // Differs from newUser in orderCount alone, so that the counter is what sets the refused row
    // apart from the accepted one.
    Json counted = newUser;
    counted["orderCount"] = 3;
    const struct {
        const char* rule;
        // An empty User stands for a request with nobody signed in, as in the first row.
        User writer;
        Json write;
        int status;
    } rows[] = {
        {"nobody signed in writes nothing", {}, Merge(Own("/timestamps/t"), {{"value", 1}}), 403},
        {"a timestamp of one's own", user, Merge(Own("/timestamps/t"), {{"value", 1}}), 200},
        {"a timestamp holds its value alone", user, Merge(Own("/timestamps/t"), {{"other", 1}}), 403},
        {"a timestamp of another's", neighbour, Merge(Own("/timestamps/t"), {{"value", 1}}), 403},
        {"a timestamp may go", user, Delete(Own("/timestamps/t")), 200},
        {"nothing else may go", user, Delete(Own("/other/history")), 403},
        {"a new user names the counters as zero", fresh, Update("users/" + fresh.id, newUser), 200},
        {"but gives itself no orders", fresh, Update("users/" + fresh.id, counted), 403},
        {"the user's averages", user, Merge(Own(), {{"ratingCount", 1}, {"tasteScore", 8.0}}), 200},
        {"not the user's counters", user, Merge(Own(), {{"orderCount", 0}}), 403},
        {"nor a key of the backend's", user, Merge(Own(), {{"phone", "5329999999"}}), 403},
        {"the last announcement seen", user, Merge(Own("/secret/data"), {{"lastSeenNotification", 9.0}}), 200},
        {"not the phone", user, Merge(Own("/secret/data"), {{"phone", "5329999999"}}), 403},
        {"stars as they are", user, Merge(Own("/rewards/izmir"), {{Partner.toStdString(), 30}}), 200},
        {"stars changed", user, Merge(Own("/rewards/izmir"), {{Partner.toStdString(), 31}}), 403},
        {"a summary taken away", user, Update(Own("/orders/home1"), {{"DONE", Stored(Own("/orders/home1"))["DONE"]}}),
         403},
        {"a delivered order's summary marked rated", user, Marked("DONE"), 200},
        {"an order being prepared is not rated", user, Marked("OPEN"), 403},
        {"marked unrated", user, Marked("DONE", {{"isRated", false}}), 403},
        {"marked rated and moved", user, Marked("DONE", {{"isRated", true}, {"orderStatus", 1}}), 403},
        {"a summary made up", user, Merge(Own("/orders/home1"), {{"NEW", {{"isRated", true}, {"orderStatus", 4}}}}),
         403},
        {"a delivered order marked rated", user, Merge(order + "DONE", {{"isRated", true}}), 200},
        {"an order marked rated and moved", user, Merge(order + "DONE", {{"isRated", true}, {"orderStatus", 1}}), 403},
        {"an order being prepared marked rated", user, Merge(order + "OPEN", {{"isRated", true}}), 403},
        {"another's order marked rated", neighbour, Merge(order + "DONE", {{"isRated", true}}), 403},
        {"scores where one's order was delivered", user, Score(user), 200},
        {"scores where none was", neighbour, Score(neighbour), 403},
        {"scores in another's name", neighbour, Score(user), 403},
        {"scores of one's own and another's", user,
         Merge("partners/" + Partner + "/secret/scores",
               {{user.id.toStdString(), {{"tasteScore", 8.0}, {"portionScore", 6.0}}},
                {neighbour.id.toStdString(), {{"tasteScore", 2.0}, {"portionScore", 2.0}}}}),
         403},
        {"scores from nobody's account", anonymous, Score(anonymous), 403},
        {"a score the form cannot give", user, Score(user, {{"tasteScore", 7.0}, {"portionScore", 6.0}}), 403},
        {"a score beside the two", user, Score(user, {{"tasteScore", 8.0}, {"portionScore", 6.0}, {"bonus", 2.0}}),
         403},
        {"the restaurant", user, Merge(PartnerPath, {{"isOpen", false}}), 403},
    };
    // Each write is committed by itself, so a refusal touches no other row. A mismatch does not
    // stop the loop, and the rule's text tells which row it was.
    for (const auto& row : rows)
        EXPECT_EQ(Commit(row.writer, {row.write}).status, row.status) << row.rule;
}

TEST_F(RulesTest, EachRefusalOfTheFunctionsIsForWhatTheAppNeverSends) {
    const User unverified = SignUp("yeni@ornek.com");
    // All calls use the comment code "C". Only one of them is accepted, so no row meets a code
    // that is already taken.
    const auto comment = [&](const User& writer, const QString& foodCode, const QString& title = "Güzel") {
        return Result(writer, "comment",
                      {{"code", "C"},
                       {"cityCode", "izmir"},
                       {"restaurantCode", Partner},
                       {"foodCode", foodCode},
                       {"title", title},
                       {"description", "Sıcak geldi"}});
    };
    // The defaults are acceptable values, so a row replaces just the one that it wants refused.
    // The complaint is about DONE, which is the user's order, and so the neighbour gets
    // WRONG_ORDER.
    const auto complain = [&](const User& writer, const QString& code, const QString& complaint = "Geç geldi",
                              const QString& userInfo = "5321234567") {
        return Result(writer, "complain",
                      {{"code", code},
                       {"orderCode", "DONE"},
                       {"partnerCode", Partner},
                       {"complaint", complaint},
                       {"userInfo", userInfo}});
    };
    // The order is moved when the row runs and not when the table is made. The earlier row that
    // expects ORDER_IN_PROGRESS therefore still finds OPEN being prepared.
    const auto cancel = [&](const QString& reason) {
        backend->MoveOrder("OPEN", OrderStatus::COMMUNICATING);
        return Result(user, "orderStatus",
                      {{"partnerCode", Partner},
                       {"orderCode", "OPEN"},
                       {"orderStatus", OrderStatus::CANCELLED_BY_USER},
                       {"cancellationReason", reason}});
    };
    // A note of 101 characters is refused, and as that order is never placed, the neighbour is
    // free to place TWICE in the next row.
    Json noted = OrderOf("NOTED");
    noted["notes"] = QString(101, 'n');
    const struct {
        const char* refusal;
        // Holding a call instead of its result puts off the work until the loop reaches the row.
        // The lambdas capture by reference, so what they use must outlive the loop.
        std::function<QString()> call;
        QString result;
    } rows[] = {
        {"a note longer than the basket's field", [&] { return Place(neighbour, noted); }, "TOO_LONG"},
        {"an order of two pides", [&] { return Place(neighbour, OrderOf("TWICE")); }, "SUCCESS"},
        {"a comment on a food ordered twice", [&] { return comment(neighbour, "pide"); }, "TOO_FEW_ORDERS"},
        {"an order while another is being prepared", [&] { return Place(user, OrderOf("AGAIN")); },
         "ORDER_IN_PROGRESS"},
        {"a cancellation with a long reason", [&] { return cancel(QString(101, 'r')); }, "TOO_LONG"},
        {"a comment without a number", [&] { return comment(unverified, "pide"); }, "NOT_VERIFIED"},
        {"a comment on no food of the menu", [&] { return comment(user, "nope"); }, "NOT_ON_MENU"},
        {"a comment too long", [&] { return comment(user, "pide", QString(4001, 't')); }, "TOO_LONG"},
        {"a comment after three", [&] { return comment(user, "pide"); }, "SUCCESS"},
        {"a complaint about another's order", [&] { return complain(neighbour, "K0"); }, "WRONG_ORDER"},
        {"a complaint too long", [&] { return complain(user, "K0", QString(501, 'k')); }, "TOO_LONG"},
        {"details too long", [&] { return complain(user, "K0", "Geç", QString(101, '5')); }, "TOO_LONG"},
        {"a complaint", [&] { return complain(user, "K1"); }, "SUCCESS"},
        {"a complaint of a code taken", [&] { return complain(user, "K1"); }, "CODE_TAKEN"},
        {"a second", [&] { return complain(user, "K2"); }, "SUCCESS"},
        {"a third", [&] { return complain(user, "K3"); }, "SUCCESS"},
        {"a fourth about one order", [&] { return complain(user, "K4"); }, "TOO_MANY_COMPLAINTS"},
        {"an invitation before the phone", [&] { return Redeem(unverified, backend->IssueInvitation()); },
         "NOT_VERIFIED"},
    };
    // The order of the rows is part of the test. K1 is refused the second time because the first
    // call stored it, and K1, K2 and K3 use up what one order may have, so K4 gets
    // TOO_MANY_COMPLAINTS.
    for (const auto& row : rows)
        EXPECT_EQ(row.call(), row.result) << row.refusal;
}

} // namespace
