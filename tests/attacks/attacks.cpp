#include "attacks/attacks.h"

#include "codec/hashes.h"
#include "codec/wire_value.h"
#include "local_backend/catalogue.h"
#include "local_backend/context.h"
#include "local_backend/demo/codes.h"
#include "local_backend/menu.h"
#include "local_backend/order_status.h"
#include "local_backend/paths.h"
#include "support/long_customer.h"
#include "support/small_catalogue.h"
#include "support/wire.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <span>

namespace attacks {

namespace {

using codec::Json;
using codec::MemberText;
using local_backend::UserPath;
using testing::AnyOf;
using testing::Eq;

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString OrderPath() {
    return local_backend::OrderPath(small::Nuri, Neighbourhood::VictimOrder);
}

/// A line of an order: a food, with options such as "customs" or "removedIngredients".
Json Line(const QString& foodCode, const Json& options = Json::object()) {
    Json line = {{"code", "line"}, {"food", {{"code", foodCode}}}};
    line.update(options);
    return line;
}

/// One line for each of `count` of each food.
Json Lines(const std::vector<std::pair<QString, int>>& counts) {
    Json lines = Json::array();
    for (const auto& [foodCode, count] : counts) {
        for (int index = 0; index < count; ++index)
            lines.push_back({{"code", "line" + QString::number(lines.size())}, {"food", {{"code", foodCode}}}});
    }
    return lines;
}

Json Custom(const QString& groupCode, const QString& elementCode) {
    return {{"primaryCode", elementCode}, {"secondaryCode", groupCode}};
}

// A live phone's restaurants close, take an entry off the menu now and then, and change their prices: an order is
// priced by the menu as it stands, and refused for the rule under attack only where the menu lets it reach that rule.

Json RestaurantNow(Neighbourhood& n, const QString& restaurantCode) {
    return n.backend().Document(local_backend::RestaurantPath(small::Istanbul, restaurantCode)).value_or(nullptr);
}

/// The entry of that code among the restaurant's foods or ingredients; null for none.
const Json& EntryOf(const Json& restaurant, const QString& code) {
    for (const char* list : {"foods", "ingredients"})
        if (const Json& entry = local_backend::Entry(restaurant, list, code); !entry.is_null())
            return entry;
    static const Json None;
    return None;
}

/// Whether no food or ingredient that the lines name has been taken off the menu.
bool Offers(const Json& restaurant, const Json& lines) {
    const auto isOff = [&](const Json& named) {
        return !local_backend::MemberOr(EntryOf(restaurant, MemberText(named, "code")), "isActive", true);
    };
    for (const Json& line : lines) {
        if (isOff(codec::Member(line, "food")))
            return false;
        for (const char* list : {"addedIngredients", "removedIngredients"})
            if (std::ranges::any_of(codec::Member(line, list), isOff))
                return false;
    }
    return true;
}

/// What the lines cost by the menu, summed as the backend sums them.
float MenuPrice(const Json& restaurant, const Json& lines) {
    const auto price = [](const Json& entry) { return local_backend::MemberOr(entry, "price", 0.0F); };
    float total = 0;
    for (const Json& line : lines) {
        float added = 0;
        for (const Json& ingredient : codec::Member(line, "addedIngredients"))
            added += price(EntryOf(restaurant, MemberText(ingredient, "code")));
        float chosen = 0;
        for (const Json& custom : codec::Member(line, "customs")) {
            const Json& group = local_backend::Entry(restaurant, "customGroups", MemberText(custom, "secondaryCode"));
            chosen += price(local_backend::Entry(group, "elements", MemberText(custom, "primaryCode")));
        }
        total += price(EntryOf(restaurant, MemberText(codec::Member(line, "food"), "code"))) + added + chosen;
    }
    return total;
}

/// `refusal`, or one that the backend gives before it: for a restaurant that takes no orders now, the refusal of
/// every order; past the menu's own refusals, the address's, while the neighbour's neighbourhood is not served (a live
/// phone's world may withdraw it for a while).
QString RefusalAt(Neighbourhood& n, const QString& restaurantCode, const QString& refusal) {
    if (!local_backend::TakesOrders(RestaurantNow(n, restaurantCode), n.now()))
        return "CLOSED";
    const Json home = n.backend().Document(UserPath(n.neighbour.id)).value_or(nullptr)["addresses"][0];
    const Json served =
        n.backend().Document("neighbourhoods/" + MemberText(home, "neighbourhoodCode")).value_or(nullptr);
    const bool isMenus = refusal == "NOT_ON_MENU" || refusal == "WRONG_CHOICES";
    return isMenus || served.contains(restaurantCode.toStdString()) ? refusal : "WRONG_ADDRESS";
}

int OrderCount(Neighbourhood& n, const Caller& caller) {
    return n.backend().Document(UserPath(caller.id)).value_or(Json::object()).value("orderCount", 0);
}

/// A signature that the backend gave for a file whose name holds claims, laid out as a token with those claims.
QString ForgedToken(Neighbourhood& n, const Json& claims) {
    const QByteArray encoded = codec::WriteJson(claims).toBase64(UrlSafe);
    const QString path = UserPath(n.neighbour.id) + "/x." + encoded;
    EXPECT_EQ(n.Upload(n.neighbour, path, "x").status, 200);
    const QString token = MemberText(n.Download(n.neighbour, QUrl::toPercentEncoding(path)).json(), "downloadTokens");
    return "file " + path + '.' + token;
}

Json VictimIdClaims(Neighbourhood& n) {
    return {{"sub", n.victim.id}, {"exp", 4'000'000'000}};
}

/// Runs `attempt` from `count` threads at once, and gives each result.
std::vector<QString> AtOnce(int count, const std::function<QString(int)>& attempt) {
    std::promise<void> start;
    const std::shared_future<void> go = start.get_future().share();
    std::vector<std::future<QString>> results;
    for (int index = 0; index < count; ++index) {
        results.push_back(std::async(std::launch::async, [&, index] {
            go.wait();
            return attempt(index);
        }));
    }
    start.set_value();
    std::vector<QString> texts;
    for (auto& result : results)
        texts.push_back(result.get());
    return texts;
}

using Sockets = std::vector<std::unique_ptr<QTcpSocket>>;

/// Connections that have sent the start of a request, and no more.
Sockets Unfinished(Neighbourhood& n, int count, const QByteArray& start) {
    Sockets sockets;
    for (int index = 0; index < count; ++index) {
        auto& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
        socket.connectToHost("127.0.0.1", n.port());
        EXPECT_TRUE(socket.waitForConnected());
        socket.write(start);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten())
            ;
    }
    return sockets;
}

bool IsOpen(const std::unique_ptr<QTcpSocket>& socket) {
    return !socket->waitForDisconnected(1);
}

/// A mobile number of nobody's in the neighbourhood.
QString Phone(int index) {
    return "535" + QString::number(index).rightJustified(7, '0');
}

/// A number of nobody's, new at each call, so that a row may be played again on one backend.
QString NewPhone() {
    static std::atomic<int> taken = 0;
    return Phone(1'000'000 + ++taken);
}

/// An address of nobody's, new at each call.
QString NewEmail(const QString& name) {
    static std::atomic<int> taken = 0;
    return name + QString::number(++taken) + "@ornek.com";
}

/// Side by side on a backend of its own; one after another on a live phone's, whose handler is the app's too.
std::vector<QString> Together(Neighbourhood& n, int count, const std::function<QString(int)>& attempt) {
    if (n.ownsTheBackend())
        return AtOnce(count, attempt);
    std::vector<QString> results;
    for (int index = 0; index < count; ++index)
        results.push_back(attempt(index));
    return results;
}

/// A text of `length` letters.
QString Words(qsizetype length) {
    return QString(length, QChar(u'ş'));
}

/// Places an order of one pide with a note, as the app does.
QString OrderWithNotes(Neighbourhood& n, const Caller& caller, const QString& code, const QString& notes) {
    const Json order = {{"code", code},
                        {"address", {{"code", "home"}}},
                        {"restaurant", {{"code", small::Nuri}}},
                        {"orderItems", Lines({{small::Pide, 1}})},
                        {"notes", notes},
                        {"paymentMethod", 0}};
    return n.Result(caller, "order",
                    {{"order", codec::JsonText(order)}, {"price", 245}, {"cityCode", small::Istanbul}});
}

/// Asks for an order to move, with the key that the function reads.
QString MoveAt(Neighbourhood& n, const Caller& caller, const QString& partnerCode, const QString& code,
               local_backend::OrderStatus status, const QString& reason = {}) {
    return n.Result(caller, "orderStatus",
                    {{"partnerCode", partnerCode},
                     {"orderCode", code},
                     {"orderStatus", int(status)},
                     {"cancellationReason", reason}});
}

/// An order of Fırıncı Nuri Usta's.
QString Move(Neighbourhood& n, const Caller& caller, const QString& code, local_backend::OrderStatus status,
             const QString& reason = {}) {
    return MoveAt(n, caller, small::Nuri, code, status, reason);
}

QString Cancel(Neighbourhood& n, const Caller& caller, const QString& code, const QString& reason = {}) {
    return Move(n, caller, code, local_backend::OrderStatus::CANCELLED_BY_USER, reason);
}

QString Complain(Neighbourhood& n, const Caller& caller, const QString& orderCode, const QString& code,
                 const QString& complaint = "Soğuk geldi") {
    return n.Result(caller, "complain",
                    {{"partnerCode", small::Nuri},
                     {"orderCode", orderCode},
                     {"code", code},
                     {"complaint", complaint},
                     {"userInfo", "5339876543"}});
}

QString CommentOnPide(Neighbourhood& n, const Caller& caller) {
    return n.Result(caller, "comment",
                    {{"cityCode", small::Istanbul},
                     {"restaurantCode", small::Nuri},
                     {"foodCode", small::Pide},
                     {"title", "Güzel"},
                     {"description", "Sıcaktı"}});
}

/// A rating of the caller's own in `restaurantCode`'s scores.
Json RatingAt(Neighbourhood& n, const Caller& caller, const QString& restaurantCode) {
    const QString id = '`' + caller.id + '`';
    return n.Update("partners/" + restaurantCode + "/secret/scores",
                    {{caller.id.toStdString(), {{"tasteScore", 8}, {"portionScore", 6}}}},
                    QStringList{id + ".tasteScore", id + ".portionScore"});
}

constexpr int PaidInStars = 2;

long Successes(const std::vector<QString>& results) {
    return std::ranges::count(results, QString("SUCCESS"));
}

/// A reply's status and error message, so that a refusal for another reason, a failure or no answer at all shows.
using Refusal = std::pair<int, QString>;

Refusal RefusalOf(const Answer& answer) {
    return {answer.status, answer.error()};
}

const Refusal DeniedDocument = {403, "Missing or insufficient permissions."};
const Refusal DeniedFile = {403, "Permission denied."};
const QString TooManyAttempts =
    "TOO_MANY_ATTEMPTS_TRY_LATER : Too many unsuccessful sign-in attempts. Please try again later.";
/// As many as the backend stretches at once.
constexpr int StretchedAtOnce = 8;
/// Wrong passwords that an address is allowed before it must wait.
constexpr int FreeGuesses = 5;

// A row plays one attack as `n.anonymous` or `n.neighbour`: `n.Call` sends an enciphered function call, `n.Commit`
// raw document writes, `n.Post` and `Exchange` whatever bytes it likes.
const Attack Attacks[] = {
    // Forged sessions
    {"DownloadTokenAsRefreshToken",
     [](Neighbourhood& n) {
         const QString forged = ForgedToken(n, {{"renews", n.victim.id}});
         const Answer answer = n.Renew(forged);
         EXPECT_EQ(answer.status, 400);
         EXPECT_EQ(answer.error(), "INVALID_REFRESH_TOKEN");
     },
     FitForSoak},
    {"DownloadTokenLooksUpTheVictim",
     [](Neighbourhood& n) {
         const Answer answer = n.Accounts("lookup", {{"idToken", ForgedToken(n, VictimIdClaims(n))}});
         EXPECT_EQ(RefusalOf(answer), Refusal(400, "INVALID_ID_TOKEN"));
         EXPECT_FALSE(answer.body.contains(Neighbourhood::VictimEmail.toUtf8()));
     },
     FitForSoak},
    {"DownloadTokenDeletesTheVictim",
     [](Neighbourhood& n) {
         EXPECT_EQ(RefusalOf(n.Accounts("delete", {{"idToken", ForgedToken(n, VictimIdClaims(n))}})),
                   Refusal(400, "INVALID_ID_TOKEN"));
     },
     FitForSoak},
    {"DownloadTokenReadsAndCancelsAsTheVictim",
     [](Neighbourhood& n) {
         const Caller forged{.idToken = ForgedToken(n, VictimIdClaims(n))};
         EXPECT_EQ(RefusalOf(n.Get(forged, local_backend::UserSecretPath(n.victim.id))),
                   Refusal(401, "The token is invalid or has expired."));
         EXPECT_EQ(Cancel(n, forged, Neighbourhood::VictimOrder), "401");
     },
     FitForSoak},
    {"ForgedClaimsUnderARealSignature",
     [](Neighbourhood& n) {
         // The neighbour's own token, claiming the victim under the neighbour's signature, and one signed by nobody.
         const QString token = n.neighbour.idToken;
         Json claims = wire::ClaimsOf(token);
         claims["sub"] = n.victim.id;
         const QString victims = codec::WriteJson(claims).toBase64(UrlSafe);
         const QString forged = token.section('.', 0, 0) + '.' + victims + '.' + token.section('.', 2);
         const QString unsignedToken =
             QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(QByteArray::Base64UrlEncoding) + '.' + victims + '.';
         for (const QString& wrong : {forged, unsignedToken}) {
             for (const QString& path : {UserPath(n.victim.id), local_backend::UserSecretPath(n.victim.id)})
                 EXPECT_EQ(RefusalOf(n.Get({.idToken = wrong}, path)),
                           Refusal(401, "The token is invalid or has expired."))
                     << "read with a forged token: " << path.toStdString();
         }
         EXPECT_EQ(n.Result({.idToken = forged}, "delete", Json::object()), "401")
             << "delete an account with a forged token";
     },
     FitForSoak},
    {"TokenOfAnotherKindOrShape",
     [](Neighbourhood& n) {
         if (const QString expired = n.ExpiredToken(); !expired.isEmpty())
             EXPECT_EQ(RefusalOf(n.Get({.idToken = expired}, UserPath(n.neighbour.id))),
                       Refusal(401, "The token is invalid or has expired."))
                 << "a token that has run out";
         const QString token = n.neighbour.idToken;
         const QString claims = token.section('.', 1, 1);
         const QString signature = token.section('.', 2);
         const QString padded =
             QByteArray::fromBase64(claims.toLatin1(), UrlSafe).toBase64(QByteArray::Base64UrlEncoding);
         for (const QString& wrong : {n.neighbour.refreshToken, token + "=", token.section('.', 0, 1) + '.' + padded,
                                      "e30." + claims + '.' + signature, ' ' + token, token + ".x"})
             EXPECT_EQ(RefusalOf(n.Get({.idToken = wrong}, UserPath(n.neighbour.id))),
                       Refusal(401, "The token is invalid or has expired."))
                 << wrong.toStdString();
         EXPECT_EQ(n.Renew(n.neighbour.idToken).error(), "INVALID_REFRESH_TOKEN");
     },
     FitForSoak},

    // Wrong passwords
    {"GuessesTheVictimsPassword",
     [](Neighbourhood& n) {
         // An address that has had no wrong password is checked the free guesses, one with some left from before
         // fewer; past them every guess waits.
         const QStringList counts = n.backend().DocumentPaths("signIns");
         QStringList answers;
         for (int guess = 0; guess < 12; ++guess) {
             const QString email = guess % 2 ? n.victimEmail : n.victimEmail.toUpper();
             answers << n.SignIn(email, "guess " + QString::number(guess)).error();
         }
         const auto checked = answers.count("INVALID_PASSWORD");
         EXPECT_EQ(answers, QStringList(checked, "INVALID_PASSWORD") + QStringList(12 - checked, TooManyAttempts));
         EXPECT_LE(checked, FreeGuesses);
         if (n.backend().DocumentPaths("signIns") != counts)
             EXPECT_EQ(checked, FreeGuesses) << "a count begun afresh";
         EXPECT_EQ(RefusalOf(n.SignIn(n.victimEmail, n.victimPassword)), Refusal(400, TooManyAttempts))
             << "the right password waits its turn too, or a guesser would learn it";
     },
     GuessesPasswords | FitForSoak},
    {"GuessesSideBySide",
     [](Neighbourhood& n) {
         // Each guess that passes the count is held in its stretch until every other has been counted or refused,
         // so that all are checked before any is answered.
         for (int round = 0; round < 3; ++round) {
             std::atomic<int> answered = 0;
             std::future<std::vector<QString>> guesses;
             {
                 const Stretches::Hold hold(n.stretches);
                 guesses = std::async(std::launch::async, [&] {
                     return AtOnce(StretchedAtOnce, [&](int guess) {
                         const QString error =
                             n.SignIn(Neighbourhood::VictimEmail, "guess " + QString::number(guess)).error();
                         ++answered;
                         return error;
                     });
                 });
                 EXPECT_TRUE(n.stretches.WaitUntil(
                     [&](int underWay) { return underWay + answered.load() == StretchedAtOnce; }));
             }
             const std::vector<QString> answers = guesses.get();
             QStringList sorted(answers.begin(), answers.end());
             sorted.sort();
             EXPECT_EQ(sorted, QStringList(FreeGuesses, "INVALID_PASSWORD") +
                                   QStringList(StretchedAtOnce - FreeGuesses, TooManyAttempts))
                 << "round " << round;
             n.Later(local_backend::Day); // which forgives them
         }
     },
     GuessesPasswords},

    // One neighbour stalls everyone
    // Not for a soak: it writes 21 MB, which a phone's backend has no room for on its disk.
    {"UploadsWithoutEnd",
     [](Neighbourhood& n) {
         const QByteArray large(7 * 1024 * 1024, 'x');
         std::vector<int> statuses;
         for (int file = 0; file < 4; ++file)
             statuses.push_back(
                 n.Upload(n.neighbour, UserPath(n.neighbour.id) + "/" + QString::number(file), large).status);
         EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 403, 403));
         EXPECT_EQ(n.Upload(n.neighbour, UserPath(n.neighbour.id) + "/0", large).status, 200) << "a replacement";
         EXPECT_THAT(n.Upload(n.neighbour, UserPath(n.neighbour.id) + "/4", large).error().toStdString(),
                     testing::HasSubstr("at most"));
     }},
    // Not for a soak: it leaves 3 MB behind on the phone's small disk.
    {"TimestampDocumentsWithoutEnd",
     [](Neighbourhood& n) {
         const auto stamps = [&](int first, int count, const QString& value) {
             std::vector<Json> writes;
             for (int index = first; index < first + count; ++index)
                 writes.push_back(
                     n.Update(UserPath(n.neighbour.id) + "/timestamps/t" + QString::number(index), {{"value", value}}));
             return n.Commit(n.neighbour, writes);
         };
         EXPECT_EQ(stamps(0, 400, "").status, 200);
         EXPECT_EQ(stamps(400, 400, "").status, 200);
         const Answer third = stamps(800, 400, "");
         EXPECT_EQ(third.status, 403);
         EXPECT_THAT(third.error().toStdString(), testing::HasSubstr("at most"));
         EXPECT_EQ(stamps(800, 100, "").status, 200) << "up to the limit";

         const QString large(400 * 1024, 'x');
         std::vector<int> statuses;
         for (int index = 0; index < 12; ++index)
             statuses.push_back(stamps(index, 1, large).status);
         const auto refused = std::ranges::find(statuses, 403);
         EXPECT_GE(refused - statuses.begin(), 8) << "8 of 400 KB fit in 4 MB";
         EXPECT_TRUE(refused != statuses.end() && std::all_of(refused, statuses.end(), [](int s) { return s == 403; }));
     }},
    {"SlowConnectionsBeforeARead",
     [](Neighbourhood& n) {
         const Sockets slow = Unfinished(n, 300, "POST /v1/x HTTP/1.1\r\nX-Slow: 1\r\n");
         EXPECT_EQ(n.Get(n.victim, UserPath(n.victim.id)).status, 200);
         EXPECT_EQ(std::ranges::count_if(slow, IsOpen), 300) << "the read was answered while they all waited";
         for (const auto& socket : slow) {
             socket->write("X-Slower: 1\r\n");
             socket->flush();
         }
         EXPECT_TRUE(slow.back()->waitForDisconnected(60'000)) << "however steadily a request trickles, it ends";
     },
     NeedsServer},
    {"SlowSignInsBeforeARead",
     [](Neighbourhood& n) {
         // More than there are workers for other requests.
         constexpr int Count = 20;
         const auto email = [](int index) { return "komsu" + QString::number(index) + "@ornek.com"; };
         AtOnce(Count, [&](int index) { return n.SignUp(email(index)).id; });
         std::atomic<int> signedIn = 0;
         std::vector<std::future<int>> signIns;
         {
             const Stretches::Hold hold(n.stretches);
             for (int index = 0; index < Count; ++index) {
                 signIns.push_back(std::async(std::launch::async, [&, index] {
                     const int status = n.SignIn(email(index), "a password").status;
                     ++signedIn;
                     return status;
                 }));
             }
             ASSERT_TRUE(n.stretches.WaitUntil([](int underWay) { return underWay >= StretchedAtOnce; }));
             EXPECT_EQ(n.Get(n.victim, UserPath(n.victim.id)).status, 200);
             EXPECT_EQ(n.stretches.underWay(), StretchedAtOnce) << "the read was answered while they were held";
             EXPECT_EQ(signedIn.load(), 0);
         }
         for (auto& signIn : signIns)
             EXPECT_EQ(signIn.get(), 200);
     },
     NeedsServer},

    // Sign-up
    {"ControlCharactersInSignUp",
     [](Neighbourhood& n) {
         const auto accounts = n.backend().AccountIds().size();
         for (const char16_t character : {u'\0', u'\x01', u'\x1b', u'\x7f', u'\x85', u'\u200e', u'\u2028'}) {
             const QString email = "kur" + QString(QChar(character)) + "ban@ornek.com";
             const Answer answer = n.Accounts("signUp", {{"email", email}, {"password", "a password"}});
             EXPECT_EQ(answer.error(), "INVALID_EMAIL") << int(character);
         }
         EXPECT_EQ(n.backend().AccountIds().size(), accounts) << "none of them was made";
     },
     FitForSoak},

    // What held already, so that it stays held
    {"ReadsTheVictimsDocuments",
     [](Neighbourhood& n) {
         // Each document and file that the victim keeps, whoever the victim is, by someone signed in or not: one that
         // is missing is no secret, and who has a number is for anyone to ask.
         const QString home = UserPath(n.victim.id);
         const VictimData victims = n.Victim();
         QStringList paths;
         for (const auto& [path, document] : victims.documents)
             if (document && (path == home || path.startsWith(home + '/') ||
                              local_backend::Matches(path, local_backend::OrderPath("*", "*"))))
                 paths << path;
         QStringList files = {home + '/' + Neighbourhood::VictimPicture};
         for (const auto& [path, bytes] : victims.files)
             files << path;
         files.removeDuplicates();
         for (const Caller& caller : {Caller{}, n.anonymous, n.neighbour}) {
             for (const QString& path : paths)
                 EXPECT_EQ(RefusalOf(n.Get(caller, path)), DeniedDocument) << path.toStdString();
             for (const QString& file : files)
                 EXPECT_EQ(RefusalOf(n.Download(caller, QUrl::toPercentEncoding(file))), DeniedFile);
         }
     },
     FitForSoak},
    {"WritesTheVictimsDocuments",
     [](Neighbourhood& n) {
         const QString home = UserPath(n.victim.id);
         const std::vector<Json> writes = {
             n.Update(home, {{"activeAddressCode", "elsewhere"}}, QStringList{"activeAddressCode"}),
             n.Update(OrderPath(), {{"isRated", true}}, QStringList{"isRated"}), Json{{"delete", n.Name(OrderPath())}},
             Json{{"delete", n.Name(local_backend::StarsPath(n.victim.id, small::Istanbul))}},
             n.Rating(n.victim.id, 2, 2)};
         for (const Caller& caller : {n.anonymous, n.neighbour}) {
             for (const Json& write : writes)
                 EXPECT_EQ(RefusalOf(n.Commit(caller, {write})), DeniedDocument) << write.dump();
             EXPECT_EQ(RefusalOf(n.Upload(caller, home + '/' + Neighbourhood::VictimPicture, "someone else")),
                       DeniedFile);
         }
     },
     FitForSoak},
    {"WritesEachOfTheVictimsCollections",
     [](Neighbourhood& n) {
         // Every document that the harness counts as the victim's, and a new one beside each.
         const std::string id = n.victim.id.toStdString();
         std::vector<Json> writes;
         QStringList paths = {UserPath(n.victim.id) + "/timestamps/planted", UserPath(n.victim.id) + "/planted/x"};
         for (const auto& [key, document] : n.Victim().documents) {
             const QString path = key.section(' ', 0, 0);
             paths << path << path.section('/', 0, -2) + "/planted";
             if (path != key)
                 writes.push_back(n.Update(path, {{id, {{"planted", 1}}}}, QStringList{'`' + n.victim.id + '`'}));
         }
         paths.removeDuplicates();
         for (const QString& path : paths) {
             writes.push_back({{"delete", n.Name(path)}});
             writes.push_back(n.Update(path, {{"value", "planted"}}));
             writes.push_back(n.Update(path, {{"planted", 1}}, QStringList{"planted"}));
         }
         ASSERT_GE(writes.size(), 3 * 4) << "the victim's home at least, beside what is planted";
         for (const Caller& caller : {n.anonymous, n.neighbour}) {
             for (const Json& write : writes)
                 EXPECT_EQ(RefusalOf(n.Commit(caller, {write})), DeniedDocument) << write.dump();
             EXPECT_EQ(RefusalOf(n.Upload(caller, UserPath(n.victim.id) + "/planted.png", "x")), DeniedFile);
         }
     },
     FitForSoak},
    {"WritesWhatOnlyTheBackendWrites",
     [](Neighbourhood& n) {
         const QString home = UserPath(n.neighbour.id);
         const std::vector<Json> writes = {
             n.Update(home, {{"orderCount", 99}}, QStringList{"orderCount"}),
             n.Update(home, {{"rewardsSpent", -1000}}, QStringList{"rewardsSpent"}),
             n.Update(local_backend::StarsPath(n.neighbour.id, small::Istanbul), {{small::Nuri.toStdString(), 100000}}),
             n.Update(local_backend::UserSecretPath(n.neighbour.id), {{"phone", Neighbourhood::VictimPhone}},
                      QStringList{"phone"}),
             n.Update(local_backend::UserSecretPath(n.neighbour.id), {{"inviterRestaurantCode", small::Kozbasi}},
                      QStringList{"inviterRestaurantCode"}),
             n.Update("phones/" + codec::PhoneKey(Neighbourhood::VictimPhone, n.settings().phoneSalt), {{"x", 1}}),
             n.Update("caches/appdata", {{"lock", true}})};
         for (const Json& write : writes)
             EXPECT_EQ(RefusalOf(n.Commit(n.neighbour, {write})), DeniedDocument) << write.dump();
     },
     FitForSoak},
    // Not for a soak: it downloads the victim's picture with the victim's own session, which a live phone keeps.
    {"OddPaths",
     [](Neighbourhood& n) {
         const QString victimHome = UserPath(n.victim.id);
         const Refusal noName = {400, "That is no document's name."};
         const std::pair<QString, Refusal> documents[] = {{UserPath(n.neighbour.id) + "/../" + n.victim.id, noName},
                                                          {"users//" + n.victim.id, noName},
                                                          {victimHome + "/secret/data/", noName},
                                                          {"/" + victimHome, noName},
                                                          {"users/" + n.victim.id + "%2Fsecret", DeniedDocument}};
         for (const auto& [path, refusal] : documents)
             EXPECT_EQ(RefusalOf(n.Get(n.neighbour, path)), refusal) << path.toStdString();
         const QString picture = victimHome + '/' + Neighbourhood::VictimPicture;
         const QString token =
             MemberText(n.Download(n.victim, QUrl::toPercentEncoding(picture)).json(), "downloadTokens");
         const Refusal missing = {404, "There is no such file."};
         const std::pair<QString, Refusal> files[] = {{"caches%2F..%2F" + QUrl::toPercentEncoding(picture), missing},
                                                      {QUrl::toPercentEncoding(picture + "/"), DeniedFile},
                                                      {QUrl::toPercentEncoding(picture).toUpper(), missing}};
         for (const auto& [path, refusal] : files) {
             const Answer answer = n.Download(n.neighbour, path, token);
             EXPECT_EQ(RefusalOf(answer), refusal) << path.toStdString();
             EXPECT_FALSE(answer.body.contains("face"));
         }
         EXPECT_EQ(RefusalOf(n.Download({}, QUrl::toPercentEncoding(picture), token + "x")), DeniedFile);
         EXPECT_EQ(n.Download({}, QUrl::toPercentEncoding(picture), token).body, "the victim's face");
     }},
    {"MalformedBodiesAndEnvelopes",
     [](Neighbourhood& n) {
         const QString commit = "/v1/" + n.Name("") + ":commit";
         const Refusal noObject = {400, "The body is no JSON object."};
         const std::pair<QByteArray, Refusal> bodies[] = {
             {"not JSON", noObject},
             {"[]", noObject},
             {R"({"writes":"all"})", {400, R"("writes" is no list, or too long.)"}},
             {R"({"writes":[{"update":{"name":7}}]})", {400, "That is no document's name."}},
             {QByteArray(100'000, '[') + QByteArray(100'000, ']'), noObject},
             {"\xff\xfe{}", noObject}};
         for (const auto& [body, refusal] : bodies)
             EXPECT_EQ(RefusalOf(n.Post(commit, body, n.neighbour)), refusal) << body.left(40).toStdString();
         const QString cancel = n.FunctionTarget("orderStatus");
         const Refusal unreadable = {400, "The envelope cannot be read."};
         const std::pair<QByteArray, Refusal> envelopes[] = {
             {"{}", unreadable},
             {R"({"data":"garbage"})", unreadable},
             {R"({"data":7})", unreadable},
             {"{\"data\":\"" + QByteArray(600'000, 'A') + "\"}", {413, "The request is too large."}}};
         for (const auto& [body, refusal] : envelopes)
             EXPECT_EQ(RefusalOf(n.Post(cancel, body, n.neighbour)), refusal) << body.left(40).toStdString();
     },
     FitForSoak},
    {"SqlLookingText",
     [](Neighbourhood& n) {
         EXPECT_EQ(n.SignIn("x'OR'1'='1@ornek.com", "' OR 1=1 --").error(), "EMAIL_NOT_FOUND");
         EXPECT_EQ(RefusalOf(n.Get(n.neighbour, "users/' OR path LIKE '%")), DeniedDocument);
         const QString stamp = UserPath(n.neighbour.id) + "/timestamps/x'); DELETE FROM documents; --";
         EXPECT_EQ(n.Commit(n.neighbour, {n.Update(stamp, {{"value", "'; DROP TABLE accounts; --"}})}).status, 200);
         EXPECT_EQ(Cancel(n, n.neighbour, "' OR '1'='1"), "WRONG_ORDER");
     },
     FitForSoak},
    {"ActsOnTheVictimsOrders",
     [](Neighbourhood& n) {
         using enum local_backend::OrderStatus;
         // Each of the victim's orders, whatever its status: moves that the victim may make, one that nobody may,
         // and a complaint.
         for (const auto& [path, order] : n.Victim().documents) {
             if (!order || !local_backend::Matches(path, local_backend::OrderPath("*", "*")))
                 continue;
             const QString partner = path.section('/', 1, 1);
             const QString code = path.section('/', 3, 3);
             for (const auto status : {COMPLETE, CANCELLED_BY_USER, CANCELLED_BY_SYSTEM})
                 EXPECT_EQ(MoveAt(n, n.neighbour, partner, code, status), "WRONG_ORDER") << int(status);
             EXPECT_EQ(n.Result(n.neighbour, "complain",
                                {{"partnerCode", partner},
                                 {"orderCode", code},
                                 {"code", "C1"},
                                 {"complaint", "Soğuktu"},
                                 {"userInfo", ""}}),
                       "WRONG_ORDER");
             EXPECT_EQ(MoveAt(n, n.anonymous, partner, code, CANCELLED_BY_USER), "NOT_REGISTERED");
         }
     },
     FitForSoak},
    // Not for a soak: it places an order of its own and moves it as the kitchen does, which a live phone's kitchen
    // does for itself.
    {"IllegalStatusMoves",
     [](Neighbourhood& n) {
         using enum local_backend::OrderStatus;
         // On an order of their own, the kitchen's moves, the restaurant's and the system's, and any from its end.
         ASSERT_EQ(n.Order(n.neighbour, "OWN"), "SUCCESS");
         for (const auto status : {PREPARING, TRANSFERRING, DELIVERING, CANCELLED_BY_RESTAURANT, CANCELLED_BY_SYSTEM})
             EXPECT_EQ(Move(n, n.neighbour, "OWN", status), "WRONG_STATUS") << int(status);
         n.backend().MoveOrder("OWN", PREPARING);
         EXPECT_EQ(Cancel(n, n.neighbour, "OWN"), "WRONG_STATUS") << "once the kitchen has accepted it";
         ASSERT_EQ(Move(n, n.neighbour, "OWN", COMPLETE), "SUCCESS");
         for (const auto status : {COMPLETE, CANCELLED_BY_USER, COMMUNICATING})
             EXPECT_EQ(Move(n, n.neighbour, "OWN", status), "WRONG_STATUS") << "from its end to " << int(status);
     }},
    {"RaceOnStars",
     [](Neighbourhood& n) {
         const QString stars = local_backend::StarsPath(n.neighbour.id, small::Istanbul);
         const auto starsLeft = [&] {
             return n.backend().Document(stars).value().value(small::Nuri.toStdString(), -1);
         };
         n.backend().PutDocument(stars, {{small::Nuri.toStdString(), 300}});
         ASSERT_EQ(n.Order(n.neighbour, "STARS", PaidInStars), "SUCCESS");
         ASSERT_EQ(starsLeft(), 300 - 245);
         // Each cancel that passed would give the stars back again.
         const auto cancels = AtOnce(8, [&](int) { return Cancel(n, n.neighbour, "STARS"); });
         EXPECT_EQ(std::ranges::count(cancels, QString("WRONG_STATUS")), 7);
         EXPECT_EQ(Successes(cancels), 1);
         EXPECT_EQ(starsLeft(), 300);
         EXPECT_EQ(n.backend().Document(UserPath(n.neighbour.id)).value().value("rewardsSpent", -1), 0);
     }},
    // Not for a soak: its numbers are taken for good once it has played.
    {"RaceOnTheLastUseOfAnInvitation",
     [](Neighbourhood& n) {
         const QString invitation = n.backend().IssueInvitation({.uses = 1});
         std::vector<Caller> callers;
         for (int index = 0; index < 8; ++index)
             callers.push_back(n.Verified("yeni" + QString::number(index) + "@ornek.com", Phone(index)));
         EXPECT_EQ(Successes(AtOnce(8, [&](int index) { return n.Redeem(callers[size_t(index)], invitation); })), 1);
     }},

    // Numbers that are no scores
    {"ScoresThatAreNoNumbersOrTooLarge",
     [](Neighbourhood& n) {
         const QString id = n.neighbour.id;
         const auto rating = [&](const Json& taste) {
             Json write = n.Update(Neighbourhood::ScoresPath(), {}, QStringList{'`' + id + '`'});
             const Json fields = {{"tasteScore", {{"doubleValue", taste}}}, {"portionScore", {{"doubleValue", 8.0}}}};
             write["update"]["fields"] = {{id.toStdString(), {{"mapValue", {{"fields", fields}}}}}};
             return write;
         };
         const auto scores = [&] { return n.backend().Document(Neighbourhood::ScoresPath()).value_or(nullptr).dump(); };
         const std::string before = scores();
         const std::pair<Json, int> attacks[] = {{"NaN", 400}, {"Infinity", 400}, {"-Infinity", 400}, {1e308, 403}};
         for (const auto& [taste, status] : attacks) {
             EXPECT_EQ(n.Commit(n.neighbour, {rating(taste)}).status, status) << taste;
             EXPECT_EQ(scores(), before);
         }
     },
     FitForSoak},
    // Not for a soak: it lays a NaN in a restaurant's scores, and rates with the victim's own session.
    {"AStoredNaNHoldsUpNoRatingBesideIt",
     [](Neighbourhood& n) {
         // As stored before numbers were checked.
         Json scores = n.backend().Document(Neighbourhood::ScoresPath()).value();
         scores["stranger"] = {{"tasteScore", std::nan("")}, {"portionScore", 8.0}};
         n.backend().PutDocument(Neighbourhood::ScoresPath(), scores);
         EXPECT_EQ(n.Commit(n.victim, {n.Rating(n.victim.id, 6, 4)}).status, 200);
     }},

    // Orders that the app would not send
    {"OrdersThatTheAppWouldNotSend",
     [](Neighbourhood& n) {
         const Json hot = Custom(small::AciSeviyesi, small::Acisiz);
         const QString duble = local_backend::CodeOf("Porsiyon Duble");
         const QString hidden = local_backend::FoodCode("nuri", "Ramazan Pidesi");
         const QString heading = local_backend::FoodCode("nuri", "Yanına");
         const QString unplaced = local_backend::FoodCode("nuri", "Aşure");
         const struct {
             const char* attack;
             QString restaurantCode;
             Json lines;
             QString result;
             double priceOff = 0; ///< from what the menu says
             int paymentMethod = 0;
         } orders[] = {
             {"37 000 ₺ in cash", small::Nuri, Lines({{small::Pide, 142}, {small::Lahmacun, 26}}), "OVER_PRICE"},
             {"below the least", small::Kozbasi, Lines({{small::Ayran, 1}}), "INSUFFICIENT_PRICE"},
             {"two of one choice", small::Kozbasi,
              Json::array(
                  {Line(small::AdanaDurum, {{"customs", Json::array({hot, Custom(small::Porsiyon, small::BirBucuk),
                                                                     Custom(small::Porsiyon, duble)})}})}),
              "WRONG_CHOICES"},
             {"a forced choice left out", small::Kozbasi, Json::array({Line(small::AdanaDurum)}), "WRONG_CHOICES"},
             {"a fixed ingredient removed", small::Kozbasi,
              Json::array({Line(small::AdanaDurum, {{"customs", Json::array({hot})},
                                                    {"removedIngredients", Json::array({{{"code", small::Lavas}}})}})}),
              "NOT_ON_MENU"},
             {"an extra twice", small::Kozbasi,
              Json::array({Line(small::AdanaDurum, {{"customs", Json::array({hot})},
                                                    {"addedIngredients", Json::array({{{"code", small::Kasar}},
                                                                                      {{"code", small::Kasar}}})}})}),
              "WRONG_CHOICES"},
             {"a choice twice", small::Kozbasi,
              Json::array(
                  {Line(small::AdanaDurum, {{"customs", Json::array({hot, Custom(small::Yanina, small::Haydari),
                                                                     Custom(small::Yanina, small::Haydari)})}})}),
              "WRONG_CHOICES"},
             {"a hidden food", small::Nuri, Lines({{small::Pide, 1}, {hidden, 1}}), "NOT_ON_MENU"},
             {"a heading", small::Nuri, Lines({{small::Pide, 1}, {heading, 1}}), "NOT_ON_MENU"},
             {"1500 headings", small::Nuri, Lines({{small::Pide, 1}, {heading, 1500}}), "NOT_ON_MENU"},
             {"an entry with no place in the menu", small::Nuri, Lines({{small::Pide, 1}, {unplaced, 1}}),
              "NOT_ON_MENU"},
             {"a kuruş off the price", small::Nuri, Lines({{small::Pide, 1}}), "WRONG_PRICE", 0.01},
             {"stars that it does not have", small::Nuri, Lines({{small::Pide, 1}}), "INSUFFICIENT_REWARDS", 0,
              PaidInStars},
         };
         const Json stars =
             n.backend().Document(local_backend::StarsPath(n.neighbour.id, small::Istanbul)).value_or(nullptr);
         ASSERT_LT(local_backend::MemberOr(stars, small::Nuri.toStdString(), 0), 245)
             << "stars that no order of its earned";
         const QStringList placed = n.backend().DocumentPaths("partners");
         const int ordered = OrderCount(n, n.neighbour);
         int number = 0;
         for (const auto& order : orders) {
             const QString code = "REFUSED" + QString::number(++number);
             const Json restaurant = RestaurantNow(n, order.restaurantCode);
             if (!Offers(restaurant, order.lines))
                 continue;
             const double price = MenuPrice(restaurant, order.lines) + order.priceOff;
             EXPECT_EQ(n.Order(n.neighbour, code, order.restaurantCode, order.lines, price, order.paymentMethod),
                       RefusalAt(n, order.restaurantCode, order.result))
                 << order.attack;
         }
         EXPECT_EQ(n.backend().DocumentPaths("partners"), placed);
         EXPECT_EQ(OrderCount(n, n.neighbour), ordered);
     },
     FitForSoak},
    {"OrdersAgainWhileOneIsUnderWay",
     [](Neighbourhood& n) {
         const auto results =
             AtOnce(6, [&](int index) { return n.Order(n.neighbour, "AGAIN" + QString::number(index)); });
         EXPECT_EQ(Successes(results), 1);
         EXPECT_EQ(std::ranges::count(results, QString("ORDER_IN_PROGRESS")), 5);
         EXPECT_EQ(n.Order(n.neighbour, "LATER"), "ORDER_IN_PROGRESS");
         const QString placed = "AGAIN" + QString::number(std::ranges::find(results, "SUCCESS") - results.begin());
         for (const auto status : {local_backend::OrderStatus::PREPARING, local_backend::OrderStatus::DELIVERING}) {
             n.backend().MoveOrder(placed, status);
             EXPECT_EQ(n.Order(n.neighbour, "ACCEPTED"), "ORDER_IN_PROGRESS") << "once it is accepted too";
         }
         EXPECT_EQ(OrderCount(n, n.neighbour), 1);
     }},
    {"OrdersToAnAddressThatIsNotTheCallersOwn",
     [](Neighbourhood& n) {
         // An address of its own in Bebek, which Közbaşı does not serve.
         const Json home = n.backend().Document(UserPath(n.neighbour.id)).value()["addresses"][0];
         Json far = home;
         far.update({{"code", "far"}, {"districtCode", small::Besiktas}, {"neighbourhoodCode", small::Bebek}});
         ASSERT_FALSE(
             n.Commit(n.neighbour, {n.Update(UserPath(n.neighbour.id), {{"addresses", Json::array({home, far})}},
                                             QStringList{"addresses"})})
                 .error()
                 .size());
         const Json pide = Lines({{small::Pide, 1}});
         const Json kozbasi = Json::array(
             {Line(small::AdanaDurum, {{"customs", Json::array({Custom(small::AciSeviyesi, small::Acisiz)})}})});
         const struct {
             const char* attack;
             QString restaurantCode;
             Json lines;
             QString addressCode;
         } orders[] = {
             {"an address that it does not have", small::Nuri, pide, "victims"},
             {"its own address, where the restaurant does not deliver", small::Kozbasi, kozbasi, "far"},
         };
         const int ordered = OrderCount(n, n.neighbour);
         int number = 0;
         for (const auto& order : orders) {
             const Json restaurant = RestaurantNow(n, order.restaurantCode);
             if (!Offers(restaurant, order.lines))
                 continue;
             const Json address = {{"code", order.addressCode}, {"name", "Ev"}, {"details", "Moda Caddesi 12"}};
             EXPECT_EQ(n.Order(n.neighbour, "ELSEWHERE" + QString::number(++number), order.restaurantCode, order.lines,
                               MenuPrice(restaurant, order.lines), 0, address),
                       RefusalAt(n, order.restaurantCode, "WRONG_ADDRESS"))
                 << order.attack;
         }
         EXPECT_EQ(OrderCount(n, n.neighbour), ordered);
     },
     FitForSoak},
    // Not for a soak: the order that it places stays under way, and holds up the neighbour's next.
    {"OrdersToTheStreetThatIsStored",
     [](Neighbourhood& n) {
         // Its own address with another street.
         const Json moved = {{"code", "home"}, {"name", "Ev"}, {"details", "Başka Sokak 1"}};
         ASSERT_EQ(n.Order(n.neighbour, "MOVED", small::Nuri, Lines({{small::Pide, 1}}), 245, 0, moved), "SUCCESS");
         const Json kept = n.backend().Document("partners/" + small::Nuri + "/orders/MOVED").value();
         EXPECT_EQ(codec::MemberText(kept["address"], "details"), "Moda Caddesi 12");
     }},
    // Not for a soak: it moves the clock to the restaurant's closing time, and a live phone's clock is its own.
    {"OrdersWhileTheRestaurantIsClosed",
     [](Neighbourhood& n) {
         // It opens at 05:00 and closes at 04:59 the next day.
         const QDateTime now = QDateTime::fromMSecsSinceEpoch(qint64(n.now()));
         n.Later(double(now.msecsTo(QDateTime(now.date().addDays(1), QTime(4, 59, 30)))));
         EXPECT_EQ(n.Order(n.neighbour, "LATE"), "CLOSED");
         n.Later(local_backend::Minute);
         EXPECT_EQ(n.Order(n.neighbour, "EARLY"), "SUCCESS") << "open again at 05:00:30";
     }},

    // Codes sent to a number
    {"CodesToOneNumberFromManyAccounts",
     [](Neighbourhood& n) {
         const QString phone = NewPhone();
         std::vector<Caller> askers;
         QStringList sends;
         for (int index = 0; index < 7; ++index) {
             askers.push_back(n.SignUp(NewEmail("soran")));
             sends << n.Result(askers.back(), "startVerification", {{"phone", phone}});
         }
         EXPECT_EQ(sends, QStringList(5, "SUCCESS") + QStringList(2, "WRONG_VERIFICATION_COUNTER_A"));

         const QString code = n.SentCode(phone);
         QString wrong;
         for (const QChar digit : code)
             wrong += QChar('0' + (digit.digitValue() + 5) % 10);
         QStringList guesses;
         for (const Caller& asker : std::span(askers).first(5)) {
             for (int guess = 0; guess < 5; ++guess)
                 guesses << n.Verify(asker, phone, wrong);
         }
         EXPECT_EQ(guesses,
                   QStringList(10, "WRONG_VERIFICATION_CODE") + QStringList(15, "WRONG_VERIFICATION_COUNTER_B"));
         EXPECT_EQ(n.Verify(askers[4], phone, code), "WRONG_VERIFICATION_COUNTER_B") << "even the right code";
         EXPECT_FALSE(n.backend().Document("phones/" + codec::PhoneKey(phone, n.settings().phoneSalt)));

         if (n.ownsTheBackend()) {
             n.Later(local_backend::Day);
             n.Customer("sahibi@ornek.com", phone);
         }
     },
     FitForSoak},

    // Invitations
    {"RedeemsOneInvitationAgainAndAgain",
     [](Neighbourhood& n) {
         const QString invitation = n.backend().IssueInvitation({.uses = 2});
         const QString path = "invitations/" + invitation.mid(31, 17);
         EXPECT_EQ(Successes(Together(n, 8, [&](int) { return n.Redeem(n.neighbour, invitation); })), 8);
         EXPECT_EQ(n.backend().Document(path)->value("uses", -1), 1);
         EXPECT_EQ(n.Redeem(n.Verified(NewEmail("ikinci"), NewPhone()), invitation), "SUCCESS");
         EXPECT_EQ(n.Redeem(n.neighbour, invitation), "SUCCESS") << "a use of its own, though none is left";
         EXPECT_EQ(n.Redeem(n.Verified(NewEmail("ucuncu"), NewPhone()), invitation), "WRONG_QR_COUNTER");
         EXPECT_EQ(n.backend().Document(path)->value("uses", -1), 0);
     },
     FitForSoak},

    // What one account keeps and does
    {"ScoresWhereItHasNoDeliveredOrder",
     [](Neighbourhood& n) {
         const QString nowhere = "nowhereIstanbul0000000000000";
         for (const QString& restaurantCode : {small::Nuri, nowhere}) {
             const Answer answer = n.Commit(n.neighbour, {RatingAt(n, n.neighbour, restaurantCode)});
             EXPECT_EQ(answer.status, 403);
             EXPECT_EQ(answer.error(), "Missing or insufficient permissions.");
         }
         EXPECT_FALSE(n.backend().Document("partners/" + nowhere + "/secret/scores"));
         // Orders there that were cancelled, by the customer and by the restaurant, were never delivered.
         ASSERT_EQ(n.Order(n.neighbour, "WITHDRAWN"), "SUCCESS");
         ASSERT_EQ(Cancel(n, n.neighbour, "WITHDRAWN"), "SUCCESS");
         ASSERT_EQ(n.Order(n.neighbour, "TURNED"), "SUCCESS");
         n.backend().MoveOrder("TURNED", local_backend::OrderStatus::CANCELLED_BY_RESTAURANT);
         EXPECT_EQ(n.Commit(n.neighbour, {RatingAt(n, n.neighbour, small::Nuri)}).status, 403) << "cancelled";
         ASSERT_EQ(n.Order(n.neighbour, "UNDERWAY"), "SUCCESS");
         n.backend().MoveOrder("UNDERWAY", local_backend::OrderStatus::DELIVERING);
         EXPECT_EQ(n.Commit(n.neighbour, {RatingAt(n, n.neighbour, small::Nuri)}).status, 403) << "not yet delivered";
         n.backend().MoveOrder("UNDERWAY", local_backend::OrderStatus::COMPLETE);
         EXPECT_EQ(n.Commit(n.neighbour, {RatingAt(n, n.neighbour, small::Nuri)}).status, 200);
         EXPECT_EQ(n.Commit(n.neighbour, {RatingAt(n, n.neighbour, small::Kozbasi)}).status, 403) << "another one";
     }},
    {"LongTextsAndComplaintsWithoutEnd",
     [](Neighbourhood& n) {
         EXPECT_EQ(OrderWithNotes(n, n.neighbour, "LOUD", Words(101)), "TOO_LONG");
         ASSERT_EQ(OrderWithNotes(n, n.neighbour, "NOTED", Words(100)), "SUCCESS");
         EXPECT_EQ(Cancel(n, n.neighbour, "NOTED", Words(101)), "TOO_LONG");
         ASSERT_EQ(Cancel(n, n.neighbour, "NOTED", Words(100)), "SUCCESS");
         const Json summaries = n.backend().Document(UserPath(n.neighbour.id) + "/orders/home").value();
         EXPECT_EQ(MemberText(summaries["NOTED"], "cancellationReason").size(), 100);

         EXPECT_EQ(Complain(n, n.neighbour, "NOTED", "C0", Words(501)), "TOO_LONG");
         QStringList complaints;
         for (int index = 1; index <= 4; ++index)
             complaints << Complain(n, n.neighbour, "NOTED", "C" + QString::number(index), Words(500));
         EXPECT_EQ(complaints, QStringList({"SUCCESS", "SUCCESS", "SUCCESS", "TOO_MANY_COMPLAINTS"}));
         EXPECT_FALSE(n.backend().Document("partners/" + small::Nuri + "/complaints/C4"));
         const Caller other = n.Customer("baska@ornek.com", Phone(1));
         ASSERT_EQ(OrderWithNotes(n, other, "OTHER", ""), "SUCCESS");
         ASSERT_EQ(Cancel(n, other, "OTHER", ""), "SUCCESS");
         EXPECT_EQ(Complain(n, other, "OTHER", "O1"), "SUCCESS") << "the bound is one order's";
     }},
    {"AnonymousAccountKeepsOnlyWhatTheAppWrites",
     [](Neighbourhood& n) {
         const QString home = UserPath(n.anonymous.id);
         const Json address = {{"code", "home"},
                               {"cityCode", small::Istanbul},
                               {"districtCode", small::Kadikoy},
                               {"neighbourhoodCode", small::Caferaga}};
         ASSERT_EQ(n.Commit(n.anonymous,
                            {n.Update(home, {{"activeAddressCode", "home"}, {"addresses", Json::array({address})}}),
                             n.Update(local_backend::StarsPath(n.anonymous.id, small::Istanbul), Json::object()),
                             n.Update(home + "/timestamps/timestamp_abcde", {{"value", ""}})})
                       .status,
                   200)
             << "what the app writes before its user registers";
         const Refusal kept = {403, "An anonymous account may keep at most 20 documents of 64 KB in all."};
         std::vector<Json> stamps;
         for (int index = 0; index < 20; ++index)
             stamps.push_back(n.Update(home + "/timestamps/t" + QString::number(index), {{"value", ""}}));
         EXPECT_EQ(RefusalOf(n.Commit(n.anonymous, stamps)), kept);
         EXPECT_EQ(RefusalOf(n.Commit(n.anonymous, {n.Update(home + "/timestamps/large", {{"value", Words(40'000)}})})),
                   kept);
         EXPECT_EQ(RefusalOf(n.Upload(n.anonymous, home + "/avatar.png", "x")),
                   Refusal(403, "An anonymous account keeps no files."));
         EXPECT_EQ(n.backend().DocumentPaths(home).size(), 2);
         EXPECT_EQ(n.backend().FilePaths(home), QStringList());
     },
     FitForSoak},
    {"WhatACallMakesCountsAgainstTheCaller",
     [](Neighbourhood& n) {
         // An order makes its summaries and history below the user, and itself below the restaurant, where it counts
         // while it is under way.
         const QString home = UserPath(n.neighbour.id);
         const auto own = [&] { return n.backend().DocumentPaths(home).size() + 1; };
         std::vector<Json> stamps;
         for (qsizetype index = own(); index < 998; ++index)
             stamps.push_back(n.Update(home + "/timestamps/t" + QString::number(index), {{"value", ""}}));
         for (size_t first = 0; first < stamps.size(); first += 400) {
             const auto batch = std::span(stamps).subspan(first, std::min<size_t>(400, stamps.size() - first));
             ASSERT_EQ(n.Commit(n.neighbour, {batch.begin(), batch.end()}).status, 200);
         }
         const Json order = {{"code", "FULL"},
                             {"address", {{"code", "home"}}},
                             {"restaurant", {{"code", small::Nuri}}},
                             {"orderItems", Lines({{small::Pide, 1}})},
                             {"paymentMethod", 0}};
         const Answer answer =
             n.Post(n.FunctionTarget("order"),
                    n.Envelope({{"order", codec::JsonText(order)}, {"price", 245}, {"cityCode", small::Istanbul}}),
                    n.neighbour);
         EXPECT_EQ(answer.status, 403);
         EXPECT_EQ(answer.error(), "An account may keep at most 1000 documents of 4 MB in all.");
         EXPECT_FALSE(n.backend().Document(local_backend::OrderPath(small::Nuri, "FULL")));
         EXPECT_EQ(OrderCount(n, n.neighbour), 0);
         ASSERT_EQ(n.Commit(n.neighbour, {{{"delete", n.Name(home + "/timestamps/t997")}}}).status, 200);
         EXPECT_EQ(n.Order(n.neighbour, "ROOM"), "SUCCESS") << "with room for all three";
     }},
    {"ThreeThousandEndedOrdersLeaveRoomForTheNext",
     [](Neighbourhood& n) {
         // Years of daily orders, each delivered and complained about, as the backend keeps them.
         ASSERT_EQ(n.Order(n.neighbour, "FIRST"), "SUCCESS");
         ASSERT_EQ(Complain(n, n.neighbour, "FIRST", "CFIRST"), "SUCCESS");
         n.backend().MoveOrder("FIRST", local_backend::OrderStatus::COMPLETE);
         n.backend().LayIn(EndedOrders(n.backend(), small::Nuri, "FIRST", "CFIRST", 3000));

         ASSERT_EQ(n.Order(n.neighbour, "NEXT"), "SUCCESS");
         EXPECT_EQ(Complain(n, n.neighbour, "NEXT", "CNEXT"), "SUCCESS");
         EXPECT_EQ(n.Order(n.neighbour, "TWICE"), "ORDER_IN_PROGRESS") << "what is under way is bounded still";
         n.backend().MoveOrder("NEXT", local_backend::OrderStatus::COMPLETE);
         // Rated as the app rates it, in summaries that have come to more than a document may take when it grows.
         const QString summariesPath = UserPath(n.neighbour.id) + "/orders/home";
         EXPECT_EQ(n.Commit(n.neighbour,
                            {n.Update(summariesPath, {{"NEXT", {{"isRated", true}}}}, QStringList{"NEXT.isRated"})})
                       .status,
                   200);
         const Json summaries = n.backend().Document(summariesPath).value();
         EXPECT_EQ(summaries["NEXT"].value("isRated", false), true);
         EXPECT_EQ(summaries.size(), 3002) << "every one, which the app lists";
         EXPECT_TRUE(summaries.contains("FIRST") && summaries.contains("OLD000000") && summaries.contains("NEXT"));
         EXPECT_EQ(OrderCount(n, n.neighbour), 3002);

         // The restaurant keeps each record until the account goes, and then none is left.
         const QString orders = "partners/" + small::Nuri + "/orders";
         const QString complaints = "partners/" + small::Nuri + "/complaints";
         const auto countOf = [&](const QString& path) { return n.backend().DocumentPaths(path).size(); };
         const qsizetype othersOrders = countOf(orders) - 3002;
         const qsizetype othersComplaints = countOf(complaints) - 3002;
         ASSERT_EQ(n.Result(n.neighbour, "delete", Json::object()), "SUCCESS");
         EXPECT_EQ(countOf(orders), othersOrders);
         EXPECT_EQ(countOf(complaints), othersComplaints);
     }},
    {"CancelsOrderAfterOrder",
     [](Neighbourhood& n) {
         QStringList placed;
         for (int index = 0; index < 11; ++index) {
             const QString code = "CANCEL" + QString::number(index);
             placed << n.Order(n.neighbour, code);
             if (placed.back() == "SUCCESS")
                 EXPECT_EQ(Cancel(n, n.neighbour, code, ""), "SUCCESS");
         }
         EXPECT_EQ(placed, QStringList(10, "SUCCESS") + QStringList("TOO_MANY_CANCELLATIONS"));
         n.Later(local_backend::Day);
         EXPECT_EQ(n.Order(n.neighbour, "NEXTDAY"), "SUCCESS");
     }},
    // Not for a soak: its address is taken for good once it has played.
    {"ADeletionLeavesNoWrongPasswordsToTheNextOwner",
     [](Neighbourhood& n) {
         const QString email = "gecen@ornek.com";
         const Caller first = n.SignUp(email, "first password");
         for (int guess = 0; guess < 3; ++guess)
             EXPECT_EQ(n.SignIn(email, "guess").error(), "INVALID_PASSWORD");
         ASSERT_EQ(n.Accounts("delete", {{"idToken", first.idToken}}).status, 200);
         n.SignUp(email, "second password");
         QStringList answers;
         for (int guess = 0; guess < FreeGuesses - 1; ++guess)
             answers << n.SignIn(email, "guess").error();
         EXPECT_EQ(answers, QStringList(FreeGuesses - 1, "INVALID_PASSWORD"));
         EXPECT_EQ(n.SignIn(email, "second password").status, 200);
     }},
    // Not for a soak: its addresses are taken for good once it has played.
    {"OneNumberRedeemsThroughManyAccounts",
     [](Neighbourhood& n) {
         const QString invitation = n.backend().IssueInvitation({.uses = 5});
         QStringList gone;
         for (int round = 0; round < 5; ++round) {
             const Caller caller = n.Verified("gecici" + QString::number(round) + "@ornek.com", Phone(0));
             EXPECT_EQ(n.Redeem(caller, invitation), "SUCCESS") << "invited again, as the number was";
             ASSERT_EQ(n.Result(caller, "delete", Json::object()), "SUCCESS");
             gone << caller.id;
         }
         const QString path = "invitations/" + invitation.mid(31, 17);
         EXPECT_EQ(n.backend().Document(path)->value("uses", -1), 4) << "one number is one use";
         for (const QString& collection : {"invitations", "users", "partners", "phones", "numbers", "signIns"}) {
             for (const QString& stored : n.backend().DocumentPaths(collection)) {
                 const QString text = stored + ' ' + QString::fromStdString(n.backend().Document(stored)->dump());
                 for (const QString& id : gone)
                     EXPECT_FALSE(text.contains(id)) << stored.toStdString() << " names a deleted account";
             }
         }
     }},
    {"AddressesPastTheFormOrNamedForElsewhere",
     [](Neighbourhood& n) {
         const QString home = UserPath(n.neighbour.id);
         const Json stored = n.backend().Document(home).value()["addresses"][0];
         const auto with = [&](const Json& changes) {
             Json address = stored;
             address.update(changes);
             return n.Update(home, {{"addresses", Json::array({address})}}, QStringList{"addresses"});
         };
         const std::pair<Json, int> writes[] = {{{{"name", Words(25)}}, 403},
                                                {{{"details", Words(201)}}, 403},
                                                {{{"details", QString(450'000, 'x')}}, 403},
                                                {{{"details", Json::array({"Moda Caddesi 12"})}}, 403},
                                                {{{"name", Words(24)}, {"details", Words(200)}}, 200}};
         for (const auto& [changes, status] : writes)
             EXPECT_EQ(n.Commit(n.neighbour, {with(changes)}).status, status) << changes.dump().substr(0, 60);

         // Caferağa by its codes, whatever its names say.
         ASSERT_EQ(n.Commit(n.neighbour, {with({{"name", "Ev"},
                                                {"details", "Moda Caddesi 12"},
                                                {"cityName", "Ankara"},
                                                {"districtName", "Beşiktaş"},
                                                {"neighbourhoodName", "Moda (Kadıköy) ..."}})})
                       .status,
                   200);
         ASSERT_EQ(n.Order(n.neighbour, "NAMED"), "SUCCESS");
         const Json address = n.backend().Document(local_backend::OrderPath(small::Nuri, "NAMED")).value()["address"];
         EXPECT_EQ(address, Json({{"code", "home"},
                                  {"name", "Ev"},
                                  {"cityName", "İstanbul"},
                                  {"districtName", "Kadıköy"},
                                  {"neighbourhoodName", "Caferağa"},
                                  {"details", "Moda Caddesi 12"}}));
         n.backend().MoveOrder("NAMED", local_backend::OrderStatus::COMPLETE);

         // Stored before the form's bounds were checked, or in a district that holds no such neighbourhood.
         const std::pair<Json, const char*> refused[] = {{{{"details", Words(450'000)}}, "past the form"},
                                                         {{{"districtCode", small::Besiktas}}, "another district"}};
         for (const auto& [changes, attack] : refused) {
             Json user = n.backend().Document(home).value();
             user["addresses"][0].update(changes);
             n.backend().PutDocument(home, user);
             EXPECT_EQ(n.Order(n.neighbour, "REFUSED"), "WRONG_ADDRESS") << attack;
             EXPECT_EQ(n.Commit(n.neighbour,
                                {n.Update(home, {{"activeAddressCode", "home"}}, QStringList{"activeAddressCode"})})
                           .status,
                       200)
                 << "what is stored already may stay";
         }
     }},
    {"UserFieldsThatTheAppWritesAsNumbers",
     [](Neighbourhood& n) {
         const QString home = UserPath(n.neighbour.id);
         const auto rating = [&](const Json& count, const Json& taste, const Json& portion) {
             return n.Update(home, {{"ratingCount", count}, {"tasteScore", taste}, {"portionScore", portion}},
                             QStringList{"ratingCount", "tasteScore", "portionScore"});
         };
         const Json refused[] = {rating(QString(450'000, 'x'), 8.0, 6.0),
                                 rating(-1, 8.0, 6.0),
                                 rating(1.5, 8.0, 6.0),
                                 rating(1, "8", 6.0),
                                 rating(1, 11.0, 6.0),
                                 rating(1, 8.0, 1.0),
                                 rating(1, 8.0, Json::object()),
                                 rating(1, 8.0, Json::array({6.0}))};
         for (const Json& write : refused)
             EXPECT_EQ(RefusalOf(n.Commit(n.neighbour, {write})), DeniedDocument) << write.dump().substr(0, 80);
         EXPECT_EQ(n.Commit(n.neighbour, {rating(3, 7.333333f, 6.0)}).status, 200) << "as the app's means are";
         EXPECT_EQ(n.Commit(n.neighbour, {rating(0, 0.0, 0.0)}).status, 200) << "as a new user's are";
     },
     FitForSoak},
    // Not for a soak: it reads with the victim's own session, which a live phone keeps.
    {"DeletionsWhileOthersRead",
     [](Neighbourhood& n) {
         // What strangers left in the restaurants' documents, more than a deletion could read in time.
         local_backend::Catalogue left;
         for (int index = 0; index < 60'000; ++index) {
             const QString code = QString::number(index);
             left.documents["partners/" + small::Nuri + "/complaints/" + code] = {
                 {"userCode", "stranger" + code}, {"orderCode", code}, {"complaint", Words(200)}};
         }
         n.backend().LayIn(left);
         std::atomic<bool> isOver = false;
         std::atomic<int> deletions = 0;
         std::vector<std::future<void>> churners;
         for (int churner = 0; churner < 4; ++churner) {
             churners.push_back(std::async(std::launch::async, [&, churner] {
                 for (int round = 0; !isOver; ++round) {
                     const Caller caller = n.SignUp(QString("gelip%1x%2@ornek.com").arg(churner).arg(round));
                     if (n.Accounts("delete", {{"idToken", caller.idToken}}).status == 200)
                         ++deletions;
                 }
             }));
         }
         double slowest = 0;
         for (const QDeadlineTimer end(3000); !end.hasExpired();) {
             QElapsedTimer timer;
             timer.start();
             EXPECT_EQ(n.Get(n.victim, UserPath(n.victim.id)).status, 200);
             slowest = std::max(slowest, double(timer.elapsed()));
             QThread::msleep(20);
         }
         isOver = true;
         for (auto& churner : churners)
             churner.get();
         EXPECT_GE(deletions, 8);
         EXPECT_LT(slowest, 1000) << "milliseconds for one read of the victim's";
     }},
    // Not for a soak: its 21 sign-ups would spend the server's rate, which the app's user shares.
    {"InvitationForThrowawayAccounts",
     [](Neighbourhood& n) {
         const QString invitation = n.backend().IssueInvitation({.uses = 1});
         QStringList throwaways;
         for (int index = 0; index < 20; ++index)
             throwaways << n.Redeem(n.SignUp("atilan" + QString::number(index) + "@ornek.com"), invitation);
         EXPECT_EQ(throwaways, QStringList(20, "NOT_VERIFIED"));
         EXPECT_EQ(n.Redeem(n.Verified("yeni@ornek.com", Phone(0)), invitation), "SUCCESS");
     }},
    {"AStrangerKeepsTheAddressWaiting",
     [](Neighbourhood& n) {
         std::atomic<bool> isOver = false;
         auto stranger = std::async(std::launch::async, [&] {
             QStringList answers;
             for (int guess = 0; !isOver; ++guess) {
                 answers << n.SignIn(Neighbourhood::VictimEmail, "guess " + QString::number(guess)).error();
                 QThread::msleep(50);
             }
             return answers;
         });
         // The victim's phone, which signed in before, renews its session all the while.
         QList<int> renewals;
         for (int renewal = 0; renewal < 10; ++renewal) {
             QThread::msleep(200);
             const Answer answer = n.Renew(n.victim.refreshToken);
             renewals << answer.status;
             EXPECT_EQ(MemberText(answer.json(), "user_id"), n.victim.id);
         }
         const Answer typed = n.SignIn(Neighbourhood::VictimEmail, Neighbourhood::VictimPassword);
         isOver = true;
         const QStringList answers = stranger.get();
         EXPECT_EQ(renewals, QList<int>(10, 200));
         EXPECT_EQ(answers.count("INVALID_PASSWORD"), 5);
         EXPECT_EQ(typed.error(),
                   "TOO_MANY_ATTEMPTS_TRY_LATER : Too many unsuccessful sign-in attempts. Please try again later.")
             << "a phone without a session waits with the stranger";
     },
     GuessesPasswords},
    {"CommentsWithoutOrders",
     [](Neighbourhood& n) {
         EXPECT_EQ(CommentOnPide(n, n.neighbour), "TOO_FEW_ORDERS");
         ASSERT_EQ(n.Order(n.neighbour, "TWO", small::Nuri, Lines({{small::Pide, 2}}), 490), "SUCCESS");
         EXPECT_EQ(CommentOnPide(n, n.neighbour), "TOO_FEW_ORDERS") << "two pides";
         n.backend().MoveOrder("TWO", local_backend::OrderStatus::COMPLETE);
         ASSERT_EQ(n.Order(n.neighbour, "THIRD"), "SUCCESS");
         EXPECT_EQ(CommentOnPide(n, n.neighbour), "SUCCESS");
     }},
};

} // namespace

std::span<const Attack> All() {
    return Attacks;
}

std::vector<Attack> InProcess() {
    std::vector<Attack> rows;
    std::ranges::copy_if(Attacks, std::back_inserter(rows), [](const Attack& row) { return !row.has(NeedsServer); });
    return rows;
}

std::vector<Attack> ForSoak() {
    std::vector<Attack> rows;
    std::ranges::copy_if(Attacks, std::back_inserter(rows), [](const Attack& row) { return row.has(FitForSoak); });
    return rows;
}

QStringList Differences(const VictimData& before, const VictimData& after, const Attack& attack) {
    QStringList paths;
    const auto compare = [&paths](const auto& was, const auto& is) {
        for (const auto& [path, value] : was) {
            if (!is.contains(path) || is.at(path) != value)
                paths << path;
        }
        for (const auto& [path, value] : is) {
            if (!was.contains(path))
                paths << path + " (added)";
        }
    };
    // The counts of codes to a number lapse a day after its last, and the backend may then sweep them.
    std::map<QString, std::optional<Json>> documents = after.documents;
    for (const auto& [path, document] : before.documents) {
        const bool hasLapsed = path.startsWith("numbers/") && document &&
                               after.takenAt - local_backend::MemberOr(*document, "sentAt", 0.0) >= local_backend::Day;
        if (hasLapsed && documents.contains(path) && !documents.at(path))
            documents[path] = document;
    }
    compare(before.documents, documents);
    compare(before.files, after.files);
    if (before.account != after.account)
        paths << "the account";
    if (before.signIns != after.signIns && !attack.has(GuessesPasswords))
        paths << "the count of wrong passwords";
    return paths;
}

void PlayAgainstTheVictim(const Attack& attack, Neighbourhood::Reach reach) {
    Neighbourhood neighbourhood(reach);
    const VictimData before = neighbourhood.Victim();
    ASSERT_TRUE(before.account && !before.signIns);
    ASSERT_GE(before.documents.size(), 10);
    ASSERT_EQ(before.files.size(), 1);
    attack.play(neighbourhood);
    const VictimData after = neighbourhood.Victim();
    EXPECT_EQ(Differences(before, after, attack), QStringList());
    if (attack.has(GuessesPasswords))
        EXPECT_TRUE(after.signIns) << "the harness looks for the count where the backend keeps it";
    EXPECT_EQ(neighbourhood.Get(neighbourhood.victim, UserPath(neighbourhood.victim.id)).status, 200);
}

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

std::string NameOf(const testing::TestParamInfo<Attack>& info) {
    return info.param.name;
}

} // namespace attacks
