/*
 * Sends hand-written reads, commits, function calls and file transfers to the backend and checks
 * who may do what and what is left in the store. Most tests sign users up through the fixture,
 * write through `Commit` and read back with `Stored`, which shows a document whoever may read it.
 * `PutDocument` and `MoveOrder` set up states directly on the backend, past the rules that a
 * user's commit must meet. A refused commit is therefore judged twice: by its status and by the
 * documents it must have left alone.
 */
#include "backend_fixture.h"

#include <QUrl>

namespace {

using DocumentsTest = BackendFixture;

TEST_F(DocumentsTest, EachReaderSeesOnlyWhatIsTheirs) {
    const User owner = Customer("ayse@ornek.com", "5321234567");
    const User stranger = SignUp();
    Place(owner, OrderOf("9AB12CD34"));
    // The columns are the statuses for a request without a user, for a signed-in stranger and for
    // the owner. A 403 means that the path is well formed but closed to that reader, a 400 that it
    // names no document at all: "caches" is a collection, and ".." is refused before it can lead
    // from an open collection to a closed one.
    const struct {
        QString path;
        int nobody, stranger, owner;
    } cases[] = {{"caches/appdata", 200, 200, 200},
                 {PartnerPath, 403, 200, 200},
                 {"phones/anything", 403, 200, 200},
                 {"users/" + owner.id, 403, 403, 200},
                 {"users/" + owner.id + "/secret/data", 403, 403, 200},
                 {"users/" + owner.id + "x", 403, 403, 403},
                 {"partners/" + Partner + "/orders/9AB12CD34", 403, 403, 200},
                 {"partners/" + Partner + "/secret/scores", 403, 403, 403},
                 {"private/settings", 403, 403, 403},
                 {"verifications/" + owner.id, 403, 403, 403},
                 {"caches/../private/settings", 400, 400, 400},
                 {"caches", 400, 400, 400}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path.toStdString());
        EXPECT_EQ(Get({}, expected.path).status, expected.nobody);
        EXPECT_EQ(Get(stranger, expected.path).status, expected.stranger);
        EXPECT_EQ(Get(owner, expected.path).status, expected.owner);
    }
}

TEST_F(DocumentsTest, NobodyCanGiveThemselvesAnything) {
    const User user = Customer("ayse@ornek.com", "5321234567");
    const User other = Customer("ali@ornek.com", "5320000001");
    Place(user, OrderOf("MINE"));
    Place(other, OrderOf("THEIRS"));
    const QString own = "users/" + user.id;
    const QString partner = "partners/" + Partner;
    const Json placed = Stored(own);
    const Json score = {{"tasteScore", 2.0}, {"portionScore", 2.0}};
    backend->PutDocument(partner + "/secret/scores", {{other.id, score}});
    // Masks the first key alone, so `fields` should hold just one. The backticks let a code stand
    // as one name in a field path even when it begins with a digit.
    const auto merge = [&](const QString& path, const Json& fields) {
        return Update(path, fields, QStringList{'`' + QString::fromStdString(fields.begin().key()) + '`'});
    };
    // Covers the user's own stars, phone, inviter and order count, another user's documents,
    // orders that are the user's, someone else's or not there, and documents shared by all.
    // Several are refused for their form: a replacement without a mask would drop the fields it
    // does not name.
    const Json forbidden[] = {merge(own + "/rewards/izmir", {{Partner, 1000}}),
                              merge(own + "/secret/data", {{"phone", "5329999999"}}),
                              merge(own + "/secret/data", {{"inviterRestaurantCode", "another"}}),
                              merge(own, {{"phone", "5329999999"}}),
                              merge(own, {{"orderCount", 0}}),
                              Update(own, {{"activeAddressCode", "home1"}}),
                              Update(own + "/other/blocked", Json::object()),
                              Update(own + "/orders/home1", Json::object()),
                              merge(own + "/orders/home1", {{"NEW", {{"isRated", true}}}}),
                              merge("users/" + other.id, {{"activeAddressCode", "mine"}}),
                              merge(partner + "/orders/MINE", {{"reward", 1000}}),
                              merge(partner + "/orders/THEIRS", {{"isRated", true}}),
                              merge(partner + "/orders/NEW", {{"isRated", true}}),
                              Update(partner + "/secret/scores", {{user.id, score}}),
                              merge(PartnerPath, {{"isOpen", false}}),
                              merge("caches/appdata", {{"lock", true}}),
                              Update("phones/key", Json::object()),
                              {{"delete", Name(own + "/other/blocked")}}};
    for (const Json& write : forbidden)
        EXPECT_EQ(Commit(user, {merge(own, {{"ratingCount", 1}}), write}).status, 403) << write;
    // Shows that `placed` holds a real document, so that the equality below does not compare two
    // missing ones.
    EXPECT_EQ(placed["orderCount"], 1);
    EXPECT_EQ(Stored(own), placed) << "a refused batch left its first write behind";
}

TEST_F(DocumentsTest, NumbersThatTheAppCannotWriteAreRefusedAndAStoredOneHarmsNoNeighbour) {
    const User user = Customer("ayse@ornek.com", "5321234567");
    ASSERT_EQ(Place(user, OrderOf("DONE")), "SUCCESS");
    backend->MoveOrder("DONE", local_backend::OrderStatus::COMPLETE);
    const QString scores = "partners/" + Partner + "/secret/scores";
    const QString own = "users/" + user.id;
    // Spells the values out in the wire format, where a double may also be the text "NaN" or
    // "Infinity"; that is how such a number can be sent at all.
    const auto rating = [&](const Json& taste, const Json& portion) {
        const Json fields = {{"tasteScore", {{"doubleValue", taste}}}, {"portionScore", {{"doubleValue", portion}}}};
        return Json{{"update", {{"name", Name(scores)}, {"fields", {{user.id, {{"mapValue", {{"fields", fields}}}}}}}}},
                    {"updateMask", {{"fieldPaths", {'`' + user.id + '`'}}}}};
    };
    const auto average = [&](const Json& value) {
        return Json{{"update", {{"name", Name(own)}, {"fields", {{"tasteScore", {{"doubleValue", value}}}}}}},
                    {"updateMask", {{"fieldPaths", {"tasteScore"}}}}};
    };
    // Laid in through the backend, because a commit that carries NaN is refused with 400 in the
    // cases below.
    const Json poisoned = std::nan("");
    backend->PutDocument(scores, {{"neighbour", {{"tasteScore", poisoned}, {"portionScore", 8.0}}}});
    const Json before = Stored(scores);
    const Json ownBefore = Stored(own);
    const struct {
        Json write;
        // Values that are not finite fail as malformed with 400; finite ones that break the rule
        // for scores fail with 403. The range is not the whole rule: 3.0 is refused, while 2.0 and
        // 10.0 are accepted at the end.
        int status;
    } attacks[] = {{rating("NaN", 8.0), 400}, {rating(8.0, "Infinity"), 400}, {rating(1e308, 8.0), 403},
                   {rating(11.0, 8.0), 403},  {rating(3.0, 8.0), 403},        {rating(0.0, 8.0), 403},
                   {rating(-2.0, 8.0), 403},  {average("-Infinity"), 400}};
    for (const auto& attack : attacks) {
        EXPECT_EQ(Commit(user, {attack.write}).status, attack.status) << attack.write;
        // Compared as text, because NaN is not equal to itself and two identical documents holding
        // it would differ.
        EXPECT_EQ(Stored(scores).dump(), before.dump());
        EXPECT_EQ(Stored(own), ownBefore);
    }
    EXPECT_EQ(Commit(user, {rating(2.0, 10.0)}).status, 200) << "the neighbour's NaN held up the rating";
    EXPECT_EQ(Stored(scores)[qPrintable(user.id)], Json({{"tasteScore", 2.0}, {"portionScore", 10.0}}));
}

TEST_F(DocumentsTest, MergesChangeOnlyTheirLeaves) {
    const User user = Customer("ayse@ornek.com", "5321234567");
    const QString own = "users/" + user.id;
    const Json addresses = Json::array({HomeAddress()});
    // Sent without a mask, so it replaces the whole document, unlike the merges further down.
    const Json fresh = {{"addresses", addresses}, {"orderCount", 0}, {"rewardsSpent", 0}, {"tasteScore", 0.0}};
    EXPECT_EQ(Commit(user, {Update(own, fresh), Update(own + "/rewards/izmir", Json::object(), QStringList())}).status,
              200);
    // An empty mask changes no field but still creates the document, which is why this is an empty
    // object and not null.
    EXPECT_EQ(Stored(own + "/rewards/izmir"), Json::object());

    Place(user, OrderOf("9AB12CD34"));
    // Ninety seconds complete the order, so the summaries and stars are read in their final state
    // and the kitchen has nothing to add before the comparison.
    clock.Advance(90);
    Json summaries = Stored(own + "/orders/home1");
    const Json stars = Stored(own + "/rewards/izmir");
    const Json rated = {{"isRated", true}};
    // The path `9AB12CD34`.isRated reaches one leaf inside one summary; the backticks are needed
    // because the code begins with a digit. The empty mask on the rewards must leave the earned
    // stars alone.
    EXPECT_EQ(Commit(user, {Update(own + "/orders/home1", {{"9AB12CD34", rated}}, QStringList{"`9AB12CD34`.isRated"}),
                            Update("partners/" + Partner + "/orders/9AB12CD34", rated, QStringList{"isRated"}),
                            Update(own + "/rewards/izmir", Json::object(), QStringList()),
                            Update(own, {{"ratingCount", 1}, {"phone", "unmasked"}},
                                   QStringList{"ratingCount", "tasteScore"})})
                  .status,
              200);
    summaries["9AB12CD34"]["isRated"] = true;
    EXPECT_EQ(Stored(own + "/orders/home1"), summaries);
    EXPECT_EQ(Stored(own + "/rewards/izmir"), stars);
    // `phone` was sent but not masked, so it is ignored. `tasteScore` was masked but not sent, so
    // it is removed.
    EXPECT_EQ(Stored(own),
              Json({{"addresses", addresses}, {"orderCount", 1}, {"rewardsSpent", 0}, {"ratingCount", 1}}));
}

TEST_F(DocumentsTest, TimesComeFromTheClockAndEveryChangeHasItsOwn) {
    const User user = SignUp();
    const QString path = "users/" + user.id + "/timestamps/timestamp_abcde";
    Json write = Update(path, Json::object(), QStringList());
    // Sets the field to the server's time and not to a value from the client; 1.25 seconds on the
    // test clock must appear as 01.250000.
    write["updateTransforms"] = Json::parse(R"([{"fieldPath": "value", "setToServerValue": "REQUEST_TIME"}])");
    clock.Advance(1.25);
    Commit(user, {write});
    EXPECT_EQ(BodyOf(Get(user, path))[0]["found"]["fields"]["value"]["timestampValue"], "2026-06-10T12:00:01.250000Z");
    Commit(user, {Json{{"delete", Name(path)}}});
    EXPECT_EQ(BodyOf(Get(user, path))[0]["missing"], Json(Name(path)));

    const auto updateTimeWith = [&](int value) {
        backend->PutDocument("caches/count", {{"value", value}});
        return BodyOf(Get({}, "caches/count"))[0]["found"]["updateTime"].get<QString>();
    };
    const QString first = updateTimeWith(1);
    // Putting the same content again is no change and keeps the update time. The next call does
    // change the value and must get a later time, although the clock has not been advanced in
    // between.
    EXPECT_EQ(updateTimeWith(1), first);
    EXPECT_GT(updateTimeWith(2), first);
}

TEST_F(DocumentsTest, ACommitIsJudgedByWhatItLeavesInEachDocument) {
    const User user = SignUp("ayse@ornek.com");
    const QString own = "users/" + user.id;
    const QString stamp = own + "/timestamps/timestamp_abcde";
    // Writes one entry of the map `value` under a mask that names just that entry, so several such
    // writes can build the map up together. Integers travel as text in this format.
    const auto field = [&](const QString& name, int value) {
        Json write = Update(stamp, {}, QStringList{"value." + name});
        write["update"]["fields"] = {
            {"value",
             {{"mapValue", {{"fields", {{name.toStdString(), {{"integerValue", QString::number(value)}}}}}}}}}};
        return write;
    };
    // Writes to one document land together, in their order, and each is told the one update time.
    const Reply many =
        Commit(user, {field("a", 1), field("b", 2), field("a", 3), Update(own, {{"activeAddressCode", "x"}})});
    ASSERT_EQ(many.status, 200);
    const Json results = BodyOf(many)["writeResults"];
    ASSERT_EQ(results.size(), 4);
    // The third write has set `a` to 3 over the first one's 1, yet both are told the same time,
    // because the document changes once.
    EXPECT_EQ(results[0]["updateTime"], results[2]["updateTime"]);
    EXPECT_EQ(Stored(stamp), Json({{"value", {{"a", 3}, {"b", 2}}}}));

    const struct {
        const char* change;
        std::vector<Json> writes;
        int status;
        // What the stamp document must hold after the commit. The cases run in order on the same
        // document: the first stores "again", and the other three must leave it so.
        Json left;
    } cases[] = {
        {"deleted and made again",
         {Json{{"delete", Name(stamp)}}, Update(stamp, {{"value", "again"}})},
         200,
         {{"value", "again"}}},
        {"a field that is not the app's, then taken away again",
         {Update(stamp, {{"other", 1}}, QStringList{"other"}), Update(stamp, {}, QStringList{"other"})},
         200,
         {{"value", "again"}}},
        {"a document that may not be deleted, deleted and made again as it was",
         {Json{{"delete", Name(own)}}, Update(own, {{"activeAddressCode", "x"}})},
         403,
         {{"value", "again"}}},
        {"a later write that breaks a rule",
         {Update(stamp, {{"value", "changed"}}), Update(stamp, {{"other", 1}}, QStringList{"other"})},
         403,
         {{"value", "again"}}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(Commit(user, expected.writes).status, expected.status) << expected.change;
        EXPECT_EQ(Stored(stamp), expected.left) << expected.change;
    }
    EXPECT_EQ(Stored(own), Json({{"activeAddressCode", "x"}}));
}

// Goes from broken writes through broken bodies to broken function calls, each refused with a
// status of its own kind; at the end the user's document must still not exist.
TEST_F(DocumentsTest, MalformedRequestsAreRefused) {
    const User user = SignUp("ayse@ornek.com");
    const QString own = "users/" + user.id;
    const QString commit = "/v1/" + Name("") + ":commit";
    const auto withFields = [&](const Json& fields) {
        return Json{{"update", {{"name", Name(own)}, {"fields", fields}}}};
    };
    // In turn: a write that is no object, a name that is no text, another project's document,
    // fields that are no object, an integer that is no number, an unclosed backtick, and a field
    // path 5001 names deep.
    const Json writes[] = {7,
                           {{"delete", 7}},
                           {{"update", {{"name", "projects/other/databases/(default)/documents/" + own}}}},
                           withFields("text"),
                           withFields({{"addresses", {{"integerValue", "seven"}}}}),
                           Update(own, Json::object(), QStringList{"`open"}),
                           Update(own, Json::object(), QStringList{"a" + QString(".a").repeated(5000)})};
    for (const Json& write : writes)
        EXPECT_EQ(Commit(user, {write}).status, 400) << write;
    // The last body opens 100'000 arrays and closes none, which must end in a refusal and not in a
    // parser that runs out of stack.
    for (const QByteArray& body : QByteArrayList{"", "[]", "{", R"({"writes": 7})", QByteArray(100'000, '[')})
        EXPECT_EQ(backend->Handle({.method = "POST", .target = commit.toUtf8(), .body = body}).status, 400);
    // This write is well formed but too large, hence 413 and not 400.
    EXPECT_EQ(Commit(user, {Update(own, {{"addresses", QString(600'000, 'a')}})}).status, 413);
    EXPECT_EQ(Post(FunctionTarget("order"), {{"data", "no envelope"}}, user).status, 400);
    // `Result` gives the HTTP status as text when a call fails, so these compare with "400" and
    // "404".
    EXPECT_EQ(Result(user, "startVerification", {{"phone", 5}}), "400");
    EXPECT_EQ(Result(user, "makeMeRich", Json::object()), "404");
    EXPECT_EQ(backend->Handle({.target = commit.toUtf8()}).status, 404);
    EXPECT_EQ(Stored(own), nullptr);
}

TEST_F(DocumentsTest, PicturesArePublicAndUploadsPrivate) {
    const User user = SignUp("yukleyen@ornek.com");
    const QByteArray files = "/v0/b/" + backend->settings().storageBucket.toUtf8() + "/o";
    // Encodes the slashes too, so the whole file path is a single segment of the address.
    const auto address = [&](const QString& path) { return files + '/' + QUrl::toPercentEncoding(path); };
    // Takes the token from the given metadata, which may be another file's: that is how a
    // picture's token is tried on a private upload below.
    const auto download = [&](const QString& path, const Reply& metadata) {
        const QString token = BodyOf(metadata)["downloadTokens"];
        return backend->Handle({.target = address(path) + "?alt=media&token=" + token.toUtf8()});
    };
    const auto upload = [&](const QString& path, const QByteArray& body) {
        return backend->Handle({"POST",
                                files + "?name=" + QUrl::toPercentEncoding(path),
                                {{"Authorization", "Firebase " + user.token.toUtf8()},
                                 {"Content-Type", "multipart/related; boundary=edge"}},
                                body});
    };
    // The spaces and Turkish letters put the decoding of the address to the test.
    const QString picture = "Images/Çay bardağı.png";
    const Reply pictureMetadata = backend->Handle({.target = address(picture)});
    EXPECT_EQ(download(picture, pictureMetadata).body, "picture");
    EXPECT_EQ(backend->Handle({.target = address("Images/None.png")}).status, 404);

    const QString own = "users/" + user.id + "/note.bin";
    // Holds a blank line, a zero byte, dashes and a line end, which a careless split into parts
    // would trip over. The length is given because the zero byte would otherwise end the text.
    const QByteArray bytes("\r\n\r\n\0--\r\n", 9);
    const QByteArray body =
        "--edge\r\nContent-Type: application/json\r\n\r\n{}\r\n--edge\r\nContent-Type: a/b\r\n\r\n" + bytes +
        "\r\n--edge--";
    EXPECT_EQ(upload(picture, body).status, 403);
    // Without its last four characters the body lacks the closing boundary, so it counts as cut
    // short and is refused.
    EXPECT_EQ(upload(own, body.chopped(4)).status, 400);
    EXPECT_EQ(download(own, upload(own, body)).body, bytes);
    EXPECT_EQ(download(own, pictureMetadata).status, 403);
    EXPECT_EQ(backend->Handle({.target = address(own)}).status, 403);
}

} // namespace
