/*
 * Compares what the client sends with the full text expected on the wire. Sent answers the oldest
 * waiting request and gives it back as one line, so a test starts a call, then checks and answers
 * its requests in turn. A call made with an ended token sends two, first the renewal and then the
 * request itself. The later tests check how addresses change with an origin or emulators, and
 * which names are refused before anything is sent.
 */
#include "cloud/scripted_client.h"
#include "platform/files.h"

using namespace cloud;
using codec::Json;

// What goes over the wire is fixed by the hosted service, so it is spelt out here in full.

namespace {

struct Requests : ScriptedClient {
    /// The oldest request as "method address authorisation body", answered with `reply`.
    QByteArray Sent(const QByteArray& reply) {
        // Answer also runs the work that follows from the reply, so a request caused by it is
        // already waiting when Sent returns.
        const platform::HttpRequest request = Answer(reply);
        QByteArrayList parts{request.method, request.url.toEncoded(), request.headers["Authorization"], request.body};
        // A missing header and an empty body leave no gap: a request without a token reads "POST
        // address body".
        parts.removeAll(QByteArray());
        return parts.join(' ').replace(Root, "$D");
    }
};

} // namespace

TEST_F(Requests, OfAccounts) {
    const QByteArray post = "POST https://identitytoolkit.googleapis.com/v1/accounts:";
    client->accounts().SignInAnonymously(Note());
    EXPECT_EQ(Sent(SignedIn), post + R"(signUp?key=KEY {"returnSecureToken":true})");
    client->accounts().Create("a@b.c", "p", Note());
    EXPECT_EQ(Sent(SignedIn), post + R"(signUp?key=KEY {"returnSecureToken":true,"email":"a@b.c","password":"p"})");
    client->accounts().SignIn("a@b.c", "p", Note());
    EXPECT_EQ(Sent(SignedIn),
              post + R"(signInWithPassword?key=KEY {"returnSecureToken":true,"email":"a@b.c","password":"p"})");

    // The token has lasted its full 3600 seconds, so the deletion needs a renewal first. The
    // refresh token "R+1" must travel as "R%2B1", because a bare plus means a space in a form
    // body.
    Pass(3600);
    client->accounts().Delete(Note());
    EXPECT_EQ(Sent(Renewed),
              "POST https://securetoken.googleapis.com/v1/token?key=KEY grant_type=refresh_token&refresh_token=R%2B1");
    EXPECT_EQ(Sent("{}"), post + R"(delete?key=KEY {"idToken":"T2"})");
    // Three sign-ins and the deletion make four; the renewal between them is reported to nobody.
    EXPECT_EQ(outcomes, QStringList(4, "ok"));
    EXPECT_FALSE(client->accounts().current());
}

TEST_F(Requests, OfDocuments) {
    const QByteArray post = "POST https://firestore.googleapis.com/v1/$D:";
    // Nobody is signed in yet, so this request has no authorisation. The commit below, after
    // SignIn, carries "Bearer T1".
    client->documents().Get({"caches", "appdata"}, Note());
    EXPECT_EQ(Sent(R"([{"missing":"$D/caches/appdata"}])"), post + R"(batchGet {"documents":["$D/caches/appdata"]})");

    SignIn();
    // Set has no updateMask and so replaces the whole document. Merge lists the innermost members
    // in its mask, so that the neighbours of "isRated" inside "9AB" survive; a name that starts
    // with a digit needs backticks there. A merge of nothing still sends its empty mask, since
    // without one it would wipe the document. A server timestamp appears in neither fields nor
    // mask, just as a transform.
    const std::pair<Write, QByteArray> cases[] = {
        {Write::Set({"a", "b"}, {{"n", 1}}), R"({"update":{"name":"$D/a/b","fields":{"n":{"integerValue":"1"}}}})"},
        {Write::Delete({"a", "b", "c", "d"}), R"({"delete":"$D/a/b/c/d"})"},
        {Write::Merge({"a", "b"}, {{"9AB", {{"isRated", true}}}, {"list", Json::array()}}),
         R"({"update":{"name":"$D/a/b","fields":{"9AB":{"mapValue":{"fields":{"isRated":{"booleanValue":true}}}},)"
         R"("list":{"arrayValue":{"values":[]}}}},"updateMask":{"fieldPaths":["`9AB`.isRated","list"]}})"},
        {Write::Merge({"a", "b"}, Json::object()),
         R"({"update":{"name":"$D/a/b","fields":{}},"updateMask":{"fieldPaths":[]}})"},
        {Write::Merge({"a", "b"}, {{"value", ServerTimestamp()}}),
         R"({"update":{"name":"$D/a/b","fields":{}},"updateMask":{"fieldPaths":[]},)"
         R"("updateTransforms":[{"fieldPath":"value","setToServerValue":"REQUEST_TIME"}]})"},
    };
    std::vector<Write> writes;
    QByteArrayList wire;
    for (const auto& [write, text] : cases) {
        writes.push_back(write);
        wire << text;
    }
    // The writes go out as one commit, in the order given.
    client->documents().Commit(writes, Note());
    EXPECT_EQ(Sent(Committed), post + R"(commit Bearer T1 {"writes":[)" + wire.join(',') + "]}");
    EXPECT_EQ(outcomes, QStringList(2, "ok"));
}

TEST_F(Requests, OfFunctionsAndStorage) {
    SignIn();
    client->functions().Call("QR", "in", [&](const Result<QString>& reply) { outcomes << reply.value(); });
    EXPECT_EQ(Sent(R"({"result":"out"})"),
              R"(POST https://europe-west1-demo.cloudfunctions.net/QR Bearer T1 {"data":"in"})");

    const QByteArray objects = "https://firebasestorage.googleapis.com/v0/b/demo.bucket/o";
    // The slash in the name becomes %2F, which keeps the whole name in one segment of the path.
    // "Ş" turns into its two UTF-8 bytes, %C5%9E, and "#" and "?" are encoded because they would
    // otherwise end the path.
    const QByteArray file = objects + "/Images%2F%C5%9Ei%C5%9F%20%231%3F.png";
    client->storage().GetDownloadUrl("Images/Şiş #1?.png",
                                     [&](const Result<QUrl>& url) { outcomes << url.value().toEncoded(); });
    // Storage wants the scheme "Firebase" in place of "Bearer". Of the two download tokens in the
    // reply, the first ends up in the address.
    EXPECT_EQ(Sent(R"({"downloadTokens":"first,second"})"), "GET " + file + " Firebase T1");

    platform::ReplaceFile(machine.folder.filePath("local"), "bytes");
    client->storage().Upload(machine.folder.filePath("local"), "Images/a&b.png", Note());
    const platform::HttpRequest upload = Answer(R"({"downloadTokens":"first"})");
    // The test does not know the boundary beforehand, so it is taken from the header and replaced
    // by "B" in the body. That also proves that header and body use the same one.
    const QByteArray boundary = upload.headers["Content-Type"].split('=').last();
    EXPECT_EQ(upload.method + ' ' + upload.url.toEncoded(), "POST " + objects + "?name=Images%2Fa%26b.png");
    EXPECT_EQ(upload.headers["Content-Type"], "multipart/related; boundary=" + boundary);
    EXPECT_EQ(upload.headers["X-Goog-Upload-Protocol"], "multipart");
    EXPECT_EQ(QByteArray(upload.body).replace(boundary, "B"),
              "--B\r\nContent-Type: application/json; charset=utf-8\r\n\r\n"
              R"({"name":"Images/a&b.png","contentType":"image/png"})"
              "\r\n--B\r\nContent-Type: image/png\r\n\r\nbytes\r\n--B--");
    EXPECT_EQ(outcomes, (QStringList{"out", file + "?alt=media&token=first", "ok"}));
}

TEST_F(Requests, AllGoToTheOriginWhenThereIsOne) {
    Json settings = ExampleSettings();
    // The slash at the end must not be doubled in the addresses below.
    settings["origin"] = "http://127.0.0.1:8750/";
    Connect(settings);
    // The second word of Sent is the address; "~" stands for the origin.
    const auto path = [&](const char* reply) {
        return Sent(reply).split(' ')[1].replace("http://127.0.0.1:8750", "~");
    };

    client->accounts().SignInAnonymously({});
    // Account addresses keep their host as the first segment of the path, while documents and
    // storage lose theirs. For functions, project and region move from the host name into the
    // path: "/demo/europe-west1/order".
    EXPECT_EQ(path(SignedIn), "~/identitytoolkit.googleapis.com/v1/accounts:signUp?key=KEY");
    Pass(3600);
    client->documents().Delete({"a", "b"});
    EXPECT_EQ(path(Renewed), "~/securetoken.googleapis.com/v1/token?key=KEY");
    EXPECT_EQ(path(Committed), "~/v1/$D:commit");
    client->functions().Call("order", "", {});
    EXPECT_EQ(path("{}"), "~/demo/europe-west1/order");
    client->storage().GetDownloadUrl("a/b", {});
    EXPECT_EQ(path("{}"), "~/v0/b/demo.bucket/o/a%2Fb");
}

TEST_F(Requests, AnEmulatorTakesItsServiceFromTheOrigin) {
    Json settings = ExampleSettings();
    settings["origin"] = "http://127.0.0.1:8750";
    // The "auth" emulator takes both the sign-in and the token renewal. Documents have no emulator
    // here and stay with the origin.
    settings["emulators"] = {{"auth", "127.0.0.1:9099"}, {"functions", "localhost:5001"}};
    Connect(settings);
    const auto address = [&](const char* reply) { return Sent(reply).split(' ')[1]; };

    client->accounts().SignInAnonymously({});
    EXPECT_EQ(address(SignedIn), "http://127.0.0.1:9099/identitytoolkit.googleapis.com/v1/accounts:signUp?key=KEY");
    Pass(3600);
    client->documents().Delete({"a", "b"});
    EXPECT_EQ(address(Renewed), "http://127.0.0.1:9099/securetoken.googleapis.com/v1/token?key=KEY");
    EXPECT_EQ(address(Committed), "http://127.0.0.1:8750/v1/$D:commit");
    client->functions().Call("order", "", {});
    EXPECT_EQ(address("{}"), "http://localhost:5001/demo/europe-west1/order");
}

TEST_F(Requests, AreNotSentForANameThatWouldAddOrClimbSegments) {
    // An empty name, a dot or two dots would change which segments the path has, and
    // "U/secret/data" would turn users/name into the path of a deeper document. One such name
    // holds back the whole commit, although its first write is fine.
    for (const char* name : {"", ".", "..", "U/secret/data"}) {
        client->documents().Get({"users", name}, Note());
        client->documents().Commit({Write::Delete({"a", "b"}), Write::Delete({"users", name})}, Note());
    }
    // A single segment names a collection and not a document. The two calls below fail for a
    // climbing file name and for a local file that does not exist.
    client->documents().Get({"users"}, Note());
    client->storage().GetDownloadUrl("Images/../secret", Note());
    client->storage().Upload(machine.folder.filePath("missing"), "Images/a.png", Note());
    EXPECT_TRUE(outcomes.isEmpty()) << "a completion never runs inside the call";
    Pass(0);
    EXPECT_TRUE(waiting.empty());
    // Four names with two calls each, and three single calls: 4 × 2 + 3 = 11, so each call has
    // ended once.
    EXPECT_EQ(outcomes.size(), 11);
    EXPECT_FALSE(outcomes.contains("ok"));
}
