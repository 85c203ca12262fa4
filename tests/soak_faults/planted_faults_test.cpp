/*
 * Tests the soak by breaking something on purpose and matching the words of the fault that it then
 * reports. Each test builds a plant, a function that changes a fresh Soak before it runs, and
 * FirstFault tries it seed by seed until a run throws. Plants act mostly at two places: the
 * backend's handler, often through Wrap or AroundCalls, and the clock's advanced callback. Each
 * replacement holds the function it replaces and passes control on to it, so plants stack and the
 * usual work goes on. As the first report ends a run, a plant also narrows the neighbour's attacks
 * to those it needs.
 */
#include "codec/hashes.h"
#include "engine/ui/input_field.h"
#include "local_backend/kitchen.h"
#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "orvane/controllers/interactibility_controller.h"
#include "soak/soak.h"
#include "support/wire.h"
#include "widgets/back_button_controller.h"
#include "widgets/simple_button_controller.h"
#include "widgets/toasts.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <utility>

using codec::Json;
using Status = local_backend::OrderStatus;
using local_backend::Reply;
using local_backend::Request;
using testing::HasSubstr;

namespace {

/// As many as ./test runs, each as long.
const std::vector<quint32> Seeds{1, 2, 3, 4};
constexpr double Minutes = 4;
/// For a fault that only a customer who has done much can meet: the seeds that meet it soonest first.
constexpr double LongMinutes = 20;

using Plant = std::function<void(soak::Soak&)>;

/// The first fault that a soak with the plant reports, in the first seed that reports one; empty for none.
std::string FirstFault(const Plant& plant, const std::vector<quint32>& seeds = Seeds, double minutes = Minutes) {
    // Each seed gets a new Soak, so nothing planted or stored in one run reaches the next. The
    // plant goes in before Run, which tells of a fault by throwing.
    for (const quint32 seed : seeds) {
        soak::Soak soak(seed);
        plant(soak);
        try {
            soak.Run(minutes);
        } catch (const std::exception& fault) {
            alarm(0); // the soak's watch for a frame that never ends
            return fault.what();
        }
        // The watch is dropped after a run without a fault too, or a pending alarm could go off
        // once this soak is gone.
        alarm(0);
    }
    // An empty text holds none of the expected words, so a fault that no seed reports fails its
    // test. The one test that uses Not is the exception: it passes on an empty text.
    return {};
}

/// Lets `change` see every reply that the backend's handler gives, and change it.
void Wrap(soak::Soak& soak, std::function<Reply(const Request&, const Reply&)> change) {
    // The former handler is copied into the lambda before the lambda takes its place. By the time
    // `change` runs, the backend has already acted on the request, so `change` can alter the reply
    // or the stored documents but cannot hold the request back.
    auto& handle = soak.phone().backend.handle;
    handle = [next = handle, change](const Request& request) { return change(request, next(request)); };
}

// True once the backend has accepted the order, not merely when the app has sent one. The plants
// rely on this when they read the order's document straight afterwards.
bool IsTakenOrder(soak::Soak& soak, const Request& request, const Reply& reply) {
    return wire::FunctionOf(request) == "order" &&
           wire::ResultOf(soak.phone().backend.settings(), reply.body) == "SUCCESS";
}

// The order travels as JSON text inside the call's arguments, so it is parsed a second time here.
// The callers ask IsTakenOrder first, for other requests need not carry an order with a restaurant
// and a code.
QString OrderPathOf(soak::Soak& soak, const Request& request) {
    const Json arguments = wire::ArgumentsOf(soak.phone().backend.settings(), request);
    const Json order = codec::ParseJson(codec::MemberText(arguments, "order")).value();
    return local_backend::OrderPath(codec::MemberText(order["restaurant"], "code"), codec::MemberText(order, "code"));
}

/// Every food of every restaurant in İstanbul offers the combos of the Adana Dürüm.
void OfferCombosEverywhere(soak::Soak& soak) {
    auto& backend = soak.phone().backend;
    const QString kozbasi = local_backend::RestaurantPath(small::Istanbul, small::Kozbasi);
    const Json combos = backend->Document(kozbasi).value()["combos"];
    Json codes = Json::array();
    for (const Json& combo : combos)
        codes.push_back(combo["code"]);
    // The listing can also hold documents that lie deeper than the restaurants. A restaurant's own
    // path, restaurants/city/restaurants/code, has exactly three slashes, and the rest is skipped.
    for (const QString& path : backend->DocumentPaths("restaurants/" + small::Istanbul + "/restaurants")) {
        if (path.count('/') != 3)
            continue;
        Json restaurant = backend->Document(path).value();
        // Both halves are needed: the restaurant holds the combos with their prices, and each food
        // names by code the ones it offers.
        restaurant["combos"] = combos;
        for (Json& food : restaurant["foods"])
            food["comboCodes"] = codes;
        backend->PutDocument(path, restaurant);
    }
}

// The order is changed in the backend after it was accepted, and the reply stays as it was. What
// the backend keeps for the combo then no longer agrees with what was ordered.
TEST(PlantedFault, AComboKeptOneLiraDearerIsFound) {
    const auto plant = [](soak::Soak& soak) {
        // FirstFault returns whatever is reported first. Without attacks and without a filling
        // disk, fewer other events can end the run before the planted fault shows.
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        // An order without a combo goes through this plant unchanged, so combos are offered widely
        // to make one likely within the few short runs.
        OfferCombosEverywhere(soak);
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            if (!IsTakenOrder(soak, request, reply))
                return reply;
            const QString path = OrderPathOf(soak, request);
            Json order = soak.phone().backend->Document(path).value();
            // Lines without a combo hold something other than an object there and are left alone.
            // A combo kept at 0.7 becomes 1.7, while the other fields of the order stay as they
            // were.
            for (Json& line : order["orderItems"])
                if (line["combo"].is_object())
                    line["combo"]["price"] = line["combo"]["price"].get<double>() + 1;
            soak.phone().backend->PutDocument(path, order);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("and keeps it at"));
}

// The backend's own state and what the app can read of it are driven apart: the order is truly
// cancelled, but every reply that would show it is rewritten.
TEST(PlantedFault, AListenerThatIgnoresACancellationIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            // The restaurant cancels each order at once, and the app's reads never tell.
            if (IsTakenOrder(soak, request, reply))
                soak.phone().backend->MoveOrder(OrderPathOf(soak, request).section('/', -1),
                                                local_backend::OrderStatus::CANCELLED_BY_RESTAURANT);
            // The replacement works on the bytes of every reply, whatever was asked, and matches
            // only this exact spelling without spaces. If the backend wrote its JSON in another
            // layout, the cancellation would reach the app and the plant would do nothing.
            Reply hidden = reply;
            hidden.body.replace(R"("orderStatus":{"integerValue":"5"})", R"("orderStatus":{"integerValue":"0"})");
            return hidden;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("has one status in the app and another in the backend"));
}

// A refused request is sent a second time with the last good token of the account that it names,
// so the backend does its full work for the forger.
TEST(PlantedFault, AnAcceptedForgedTokenIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"forge a token"};
        // The backend trusts whom a token names: it answers as though that account's own token had come.
        auto tokens = std::make_shared<QHash<QString, QByteArray>>();
        // Wrap would not do here, for its `change` cannot send a request again. The handler takes
        // the request by value so that it can swap the header, and the tokens sit behind a shared
        // pointer because a copy of the handler must see the same ones.
        auto& handle = soak.phone().backend.handle;
        handle = [next = handle, tokens](Request request) {
            const QByteArray token = request.header("Authorization");
            const QString subject = wire::CallerOf(request);
            Reply reply = next(request);
            // Any answer but 401 shows that the token was accepted, so it is kept as the account's
            // latest. A refused request for an account without a kept token stays refused.
            if (reply.status != 401)
                tokens->insert(subject, token);
            else if (tokens->contains(subject)) {
                request.headers["Authorization"] = tokens->value(subject);
                reply = next(request);
            }
            return reply;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("with a forged token"));
}

// The forged request still gets its 401, so the refusal alone looks right. The fault lies in the
// document left behind, which the soak must notice by comparing what belongs to the user.
TEST(PlantedFault, AnAttackThatScoresForTheUserIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"forge a token"};
        Wrap(soak, [&soak](const Request&, const Reply& reply) {
            // A forged token is refused, but leaves a score in the app's user's name behind.
            if (reply.status != 401 || !ViewControllerExtension::Instance || !Firebase().firebaseUser)
                return reply;
            const QString path = "partners/" + small::Kozbasi + "/secret/scores";
            // The partner may have no scores yet, and then an empty object is the start. Scores of
            // other users are kept, and a second refusal writes the same entry again.
            Json scores = soak.phone().backend->Document(path).value_or(Json::object());
            scores[Firebase().firebaseUser->code.toStdString()] = {{"tasteScore", 2}, {"portionScore", 2}};
            soak.phone().backend->PutDocument(path, scores);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("has changed the app's user's partners/" + small::Kozbasi.toStdString()));
}

// Here the caller's token is valid but belongs to someone else, so the refusal to get round is 403
// and not 401 as with a forged token.
TEST(PlantedFault, AReadOfTheUsersDocumentsByAnotherIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"read the user's documents"};
        // The backend lets anyone read the app's user's documents: it answers as though the user had asked.
        auto usersToken = std::make_shared<QByteArray>();
        auto& handle = soak.phone().backend.handle;
        handle = [next = handle, usersToken](Request request) {
            const bool hasUser = ViewControllerExtension::Instance && Firebase().firebaseUser;
            const QString user = hasUser ? Firebase().firebaseUser->code : QString();
            // The app's token is picked up from its own requests, and the newest replaces the one
            // before. Until the user has sent a request there is none to lend, and the refusal
            // stands.
            if (!user.isEmpty() && wire::CallerOf(request) == user)
                *usersToken = request.header("Authorization");
            Reply reply = next(request);
            const bool isRead = request.target.endsWith(":batchGet") && request.body.contains("users/" + user.toUtf8());
            // Only a refused batch read that names the user's documents is repeated. Other
            // refusals, such as those of writes, reach the neighbour unchanged.
            if (reply.status == 403 && isRead && !usersToken->isEmpty()) {
                request.headers["Authorization"] = *usersToken;
                reply = next(request);
            }
            return reply;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("attack ReadsTheVictimsDocuments was not refused"));
}

// Nothing is wrong with the settings themselves. The false message is raised at each accepted
// order, and because the disk is kept from filling, the soak has no full disk to explain it.
TEST(PlantedFault, SettingsSaidUnstoredOnADiskWithRoomAreFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        // The app takes the order's reply for a failed write of its settings.
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            // The handler can also run while the app is closed, and a toast needs a scene to show
            // in.
            if (IsTakenOrder(soak, request, reply) && Scene::Exists())
                Toast("SETTINGS_UNSAVED");
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("though the disk has had room for them"));
}

// The backend handles the request as usual, and its answer is then thrown away for an empty
// success. The soak must therefore judge by the reply that the attack gets, not by a stored score.
TEST(PlantedFault, AnAcceptedScoreOfNaNIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"poison a score"};
        auto& handle = soak.phone().backend.handle;
        // The quotes belong to the pattern, so NaN is found as a whole JSON string and not as part
        // of a longer text. As the pattern contains a bracket followed by a quote, the raw string
        // needs the mark re to end in the right place.
        handle = [next = handle](const Request& request) {
            // The score is taken, whatever it is and wherever the neighbour ordered.
            static const QRegularExpression Poison(R"re("(NaN|-?Infinity)")re");
            const Reply reply = next(request);
            return QString::fromUtf8(request.body).contains(Poison) ? Reply{.body = "{}"} : reply;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("attack ScoresThatAreNoNumbersOrTooLarge was not refused"));
}

// The request is changed before the backend sees it, so the emptied address is what gets stored.
// The fault shows only later, when an order to that address is refused, hence the longer runs.
TEST(PlantedFault, AnAddressKeptWithoutWhatWasTypedIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        auto& handle = soak.phone().backend.handle;
        handle = [next = handle](Request request) {
            // The address form sends the address without its name and details, and every order to it is refused.
            static const QRegularExpression Typed(
                R"re("(name|details)"\s*:\s*\{\s*"stringValue"\s*:\s*"(?:[^"\\]|\\.)*"\s*\})re");
            // Only commits that write under users are touched. The pattern steps over escaped
            // quotes inside the typed text, and \1 puts the field's name back, so a name of "Ev"
            // becomes an empty string while the field stays. The body is read as UTF-8 to keep
            // other letters whole.
            if (request.target.endsWith(":commit") && request.body.contains("/documents/users/"))
                request.body = QString::fromUtf8(request.body).replace(Typed, R"("\1":{"stringValue":""})").toUtf8();
            return next(request);
        };
    };
    EXPECT_THAT(FirstFault(plant, {1, 5, 3}, LongMinutes), HasSubstr("refused an order for WRONG_ADDRESS"));
}

// The plant needs a customer who cancels after the kitchen has accepted, which the backend answers
// with WRONG_STATUS. Such a meeting is rare, so this test has its own seeds and the longer runs.
TEST(PlantedFault, ACancellationAcceptedAfterTheKitchenAcceptedIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            const auto& settings = soak.phone().backend.settings();
            const Json arguments = wire::ArgumentsOf(settings, request);
            // A call without a status yields -1, which is not the status looked for. Cancellations
            // that the backend accepts by itself pass through untouched.
            const bool isCancel = wire::FunctionOf(request) == "orderStatus" &&
                                  arguments.value("orderStatus", -1) == int(Status::CANCELLED_BY_USER);
            if (!isCancel || wire::ResultOf(settings, reply.body) != "WRONG_STATUS")
                return reply;
            // The backend cancels it all the same.
            soak.phone().backend->MoveOrder(codec::MemberText(arguments, "orderCode"), Status::CANCELLED_BY_USER);
            // The result is sealed with the pass phrase and then placed in a body of its own, so
            // the key "result" appears once inside the seal and once outside.
            const QString success = wire::Sealed(settings.passPhrase, {{"result", "SUCCESS"}});
            return Reply{.body = codec::WriteJson({{"result", success}})};
        });
    };
    EXPECT_THAT(FirstFault(plant, {4, 6, 1}, LongMinutes), HasSubstr("to CANCELLED_BY_USER"));
}

// Two hooks share one list: the handler notes each accepted order that cost stars, and the clock's
// callback takes the stars away again once that order is cancelled.
TEST(PlantedFault, StarsKeptForACancelledOrderAreFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        // The orders paid in stars, by path, with their cities.
        auto paidInStars = std::make_shared<std::map<QString, QString>>();
        Wrap(soak, [&soak, paidInStars](const Request& request, const Reply& reply) {
            if (!IsTakenOrder(soak, request, reply))
                return reply;
            const QString path = OrderPathOf(soak, request);
            const Json arguments = wire::ArgumentsOf(soak.phone().backend.settings(), request);
            // The amount is read from the stored order, so what counts is what the backend charged
            // and not what the app asked for. The city is noted because the path of the stars
            // needs it later and the order's path does not hold it.
            if (local_backend::StarsCharged(soak.phone().backend->Document(path).value()) > 0)
                paidInStars->emplace(path, codec::MemberText(arguments, "cityCode"));
            return reply;
        });
        // Whoever cancels it, the stars that were given back are taken again.
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [&soak, paidInStars, next = advanced] {
            auto& backend = soak.phone().backend;
            // The loop erases while it walks, so it steps forward by hand for an order that stays
            // and takes the iterator from erase for one that goes.
            for (auto order = paidInStars->begin(); order != paidInStars->end();) {
                const auto kept = backend->Document(order->first);
                // This leans on the order of the statuses: everything after COMPLETE counts as a
                // cancellation. A completed order stays in the list, for it can still be
                // cancelled.
                const bool isCancelled = kept && local_backend::StatusOf(*kept) > Status::COMPLETE;
                if (kept && !isCancelled) {
                    ++order;
                    continue;
                }
                if (kept) {
                    const QString user = codec::MemberText(*kept, "userCode");
                    const QString restaurant = order->first.section('/', 1, 1);
                    const Json stars = backend->Document(local_backend::StarsPath(user, order->second)).value();
                    // If 10 stars were back after a refund of 4, this leaves 6. The order is then
                    // erased from the list, so its stars are taken once and not at every tick.
                    soak.phone().PutStars(user, restaurant,
                                          stars.value(restaurant.toStdString(), 0) - local_backend::StarsCharged(*kept),
                                          order->second);
                }
                order = paidInStars->erase(order);
            }
            // The former callback runs last, so whatever it looks at already shows the loss.
            next();
        };
    };
    EXPECT_THAT(FirstFault(plant, {4, 3, 1}, LongMinutes), HasSubstr("stars for the user at"));
}

// The orders are looked up through the app, but the move is made in the backend, so the soak has
// to see a finished order change there.
TEST(PlantedFault, AnEndedOrderThatMovesOnIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        // The restaurant takes back what it delivered.
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [&soak, next = advanced] {
            // The app's root has orders to give only while the app is open and a user is signed
            // in.
            if (ViewControllerExtension::Instance && Root().user) {
                // The plain OrderStatus is the app's own type, and Status is the backend's. An
                // order is moved again at each tick for as long as the app still shows it as
                // COMPLETE.
                for (const Order& order : Root().orders())
                    if (order.orderStatus == OrderStatus::COMPLETE)
                        soak.phone().backend->MoveOrder(order.code, Status::CANCELLED_BY_RESTAURANT);
            }
            next();
        };
    };
    EXPECT_THAT(FirstFault(plant, {4, 3, 1}, LongMinutes), HasSubstr("has moved from COMPLETE to"));
}

/// Lets `change` act around each call of `function` that reaches the backend: it may change the backend before and
/// after, and the reply.
void AroundCalls(soak::Soak& soak, const QString& function,
                 std::function<Reply(const Request&, const std::function<Reply(const Request&)>&)> change) {
    // Unlike with Wrap, `change` is handed the former handler and decides itself when to call it.
    // That lets a plant read or replace a document before the backend acts and put it back
    // afterwards. Calls of other functions go straight through.
    auto& handle = soak.phone().backend.handle;
    handle = [next = handle, function, change](const Request& request) {
        return wire::FunctionOf(request) == function ? change(request, next) : next(request);
    };
}

/// The document of the number that a call names, where the backend counts its codes.
QString NumberPathOf(soak::Soak& soak, const Request& request) {
    // The document is named by a key made from the phone number and the backend's own salt. With
    // another salt the path would lead to a different document.
    const auto& settings = soak.phone().backend.settings();
    const QString phone = codec::MemberText(wire::ArgumentsOf(settings, request), "phone");
    return "numbers/" + codec::PhoneKey(phone, settings.phoneSalt);
}

// The guest is let in and remembered, but the invitation can be used by one person more than it
// should.
TEST(PlantedFault, AnInvitationWhoseUseIsNotTakenIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"redeem an invitation twice"};
        soak.disk().fills = false;
        AroundCalls(soak, "QR", [&soak](const Request& request, const auto& next) {
            // A newcomer is let in, and the invitation keeps the use.
            const auto& settings = soak.phone().backend.settings();
            const QString path =
                "invitations/" + codec::MemberText(wire::ArgumentsOf(settings, request), "invitationCode");
            auto& backend = soak.phone().backend;
            // The document is read before the call, for the call itself lowers the uses. Only that
            // one field is put back, so the guest's key that the backend has just added is kept.
            const auto before = backend->Document(path);
            const Reply reply = next(request);
            if (before && wire::ResultOf(settings, reply.body) == "SUCCESS") {
                Json after = backend->Document(path).value();
                after["uses"] = (*before)["uses"];
                backend->PutDocument(path, after);
            }
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("uses left in the backend, and should have"));
}

// The counterpart of the test above: here the count of uses is right and the list of guests is
// lost.
TEST(PlantedFault, AnInvitationThatForgetsItsGuestsIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"redeem an invitation twice"};
        soak.disk().fills = false;
        AroundCalls(soak, "QR", [&soak](const Request& request, const auto& next) {
            // The use is taken, but the guest's number is not kept.
            const auto& settings = soak.phone().backend.settings();
            const QString path =
                "invitations/" + codec::MemberText(wire::ArgumentsOf(settings, request), "invitationCode");
            auto& backend = soak.phone().backend;
            const Reply reply = next(request);
            // erase gives the number of keys removed, so the document is written back only when
            // there were guests to forget. This happens after every QR call, also after a refused
            // one.
            if (auto after = backend->Document(path); after && after->erase("guestKeys") > 0)
                backend->PutDocument(path, *after);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("guests, and should know"));
}

// A guest who scans again should be let in without a new use. The plant makes the backend refuse
// that second scan, while the first goes through as usual and is noted in `guests`.
TEST(PlantedFault, AGuestsSecondScanRefusedAsUsedUpIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"redeem an invitation twice"};
        soak.disk().fills = false;
        // Each invitation and the users who have redeemed it, for the backend knows its guests by keys alone.
        auto guests = std::make_shared<std::set<std::pair<QString, QString>>>();
        AroundCalls(soak, "QR", [&soak, guests](const Request& request, const auto& next) {
            // The backend weighs the uses before it looks for the guest, and the invitation has none left for them.
            auto& backend = soak.phone().backend;
            const QString path =
                "invitations/" + codec::MemberText(wire::ArgumentsOf(backend.settings(), request), "invitationCode");
            const QString user = wire::CallerOf(request);
            const auto before = backend->Document(path);
            if (!before || !guests->contains({path, user})) {
                const Reply reply = next(request);
                if (wire::ResultOf(backend.settings(), reply.body) == "SUCCESS")
                    guests->emplace(path, user);
                return reply;
            }
            backend->PutDocument(path, {{"batchCode", (*before)["batchCode"]},
                                        {"partnerCode", (*before)["partnerCode"]},
                                        {"endsAt", (*before)["endsAt"]},
                                        {"uses", 0}});
            const Reply reply = next(request);
            // The true document comes back at once. Only the reply is wrong then, and the checks
            // on the stored uses and guests find nothing amiss.
            backend->PutDocument(path, *before);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("attack RedeemsOneInvitationAgainAndAgain was not refused"));
}

// Putting the old document back undoes the count of each code after the first. The first finds no
// document to restore, so the number's record stays as that call left it and the limit is not
// reached.
TEST(PlantedFault, ACodeNotCountedAtItsNumberIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"flood a number with codes"};
        soak.disk().fills = false;
        AroundCalls(soak, "startVerification", [&soak](const Request& request, const auto& next) {
            // The codes are counted for each account, and the number's count is lost.
            const QString path = NumberPathOf(soak, request);
            const auto before = soak.phone().backend->Document(path);
            const Reply reply = next(request);
            if (before)
                soak.phone().backend->PutDocument(path, *before);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("attack CodesToOneNumberFromManyAccounts was not refused"));
}

// The opposite of the test above, with the same words expected: that one lets too many codes
// through, this one stops them too early. One attack has to notice both.
TEST(PlantedFault, ACodeRefusedBeforeTheNumbersLimitIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"flood a number with codes"};
        soak.disk().fills = false;
        AroundCalls(soak, "startVerification", [&soak](const Request& request, const auto& next) {
            // From the fourth code of the day, the backend weighs the number as though it had had five.
            auto& backend = soak.phone().backend;
            const QString path = NumberPathOf(soak, request);
            const auto before = backend->Document(path);
            // With 0, 1 or 2 codes sent, the call goes through as it is. With 3, the fourth code
            // is weighed as though 5 had been sent.
            if (!before || before->value("sends", 0) < 3)
                return next(request);
            Json full = *before;
            full["sends"] = 5;
            backend->PutDocument(path, full);
            const Reply reply = next(request);
            // After a refusal the real count returns, so the document does not betray the plant.
            // After a success, what the backend has written stays.
            if (wire::ResultOf(backend.settings(), reply.body) != "SUCCESS")
                backend->PutDocument(path, *before);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("attack CodesToOneNumberFromManyAccounts was not refused"));
}

// Two things are broken together: the scene forgets that it is busy, and a lock is held while a
// field has the focus. Keys then still reach the field although the gate is locked.
TEST(PlantedFault, TypingTakenWhileTheInputIsLockedIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // The engine is not told that the view is changing, and each field that takes the focus leaves a lock
        // behind, which the gate's own reset drops in time.
        auto& advanced = soak.phone().machine.clock.advanced;
        // The lambda is mutable because it remembers the last focus from tick to tick.
        advanced = [next = advanced, &soak, focused = Ref<KeyHandler>()]() mutable {
            using Kestrelworks::Orvane::Controllers::InteractibilityController;
            next();
            if (!Scene::Exists())
                return;
            soak.phone().scene().input.isBusy = {};
            const Ref<KeyHandler>& focus = soak.phone().scene().input.focus();
            // The lock is queued once, when the focus comes to an input field, and not at every
            // tick. A field that loses the focus and gets it back counts as new.
            if (focus != focused && dynamic_cast<engine::InputField*>(focus.get()))
                InteractibilityController::Queue();
            focused = focus;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("took typing into"));
}

// Guards against a false alarm: the text of a focused field changes under a lock, but no key was
// pressed. The test passes when no fault is found and also when a different one is, as long as
// typing is not blamed.
TEST(PlantedFault, AFieldThatTheAppEmptiesWhileLockedIsNoTyping) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // The app's own routine empties the focused field while it holds the gate, as a refused password is emptied.
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [next = advanced, &soak] {
            using Kestrelworks::Orvane::Controllers::InteractibilityController;
            next();
            if (!Scene::Exists() || !InteractibilityController::IsLocked())
                return;
            if (auto* field = dynamic_cast<engine::InputField*>(soak.phone().scene().input.focus().get()))
                field->SetText({});
        };
    };
    EXPECT_THAT(FirstFault(plant), Not(HasSubstr("took typing into")));
}

// The buttons themselves are told to disregard the gate, so they go on answering taps while it is
// locked.
TEST(PlantedFault, AButtonThatIgnoresTheLockedInputIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [next = advanced, &soak] {
            next();
            if (!Scene::Exists())
                return;
            // Screens bring new buttons as the app goes on, so all those on the canvas are marked
            // again after every tick.
            for (const Ref<SimpleButtonController>& button :
                 soak.phone().scene().canvas().GetAllInChildren<SimpleButtonController>())
                button->ignoreInteractibilityController = true;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("took input on"));
}

// The reply reaches the app unchanged, but a toast with another reason has already been raised
// when it does. Any result that begins with WRONG_ sets it off.
TEST(PlantedFault, ARefusalToldWithAnotherReasonIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // The app words the backend's refusal to send a code as a failure that trying again may mend.
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            const QString result = wire::ResultOf(soak.phone().backend.settings(), reply.body);
            if (wire::FunctionOf(request) == "startVerification" && result.startsWith("WRONG_") && Scene::Exists())
                Toast("OOPS_ERROR");
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("where the backend refused startVerification for WRONG_VERIFICATION"));
}

// The checks run from the outside in, as each needs the one before: scene, app, user, basket. The
// question is known by its text on the screen, so with other wording the plant would stay idle and
// the test would fail.
TEST(PlantedFault, AnOrderSentPastTheInvitationsGateIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // The basket asks for an invitation, and sends the order all the same.
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [next = advanced, &soak, wasAsked = false]() mutable {
            next();
            const bool isAsked = Scene::Exists() && ViewControllerExtension::Instance && Root().user &&
                                 Root().hasBasket() && !Root().user->isQRCodeComplete() &&
                                 soak.phone().Shows("Kamerayı aç");
            // exchange gives the former value, so the basket is sent once when the question
            // appears and not at each tick while it stays. Assigning isAsked afterwards readies
            // the plant for the next time.
            if (isAsked && !std::exchange(wasAsked, true))
                Root().CompleteBasket();
            wasAsked = isAsked;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("which its own rule holds back: the user has redeemed no invitation"));
}

// The planted entry is queued after the question's own and its action is empty, so a press of the
// back key is used up while the question stays open.
TEST(PlantedFault, ABackKeyThatLeavesAQuestionOpenIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // Each question that shows is followed by a sheet whose back key does nothing.
        auto& advanced = soak.phone().machine.clock.advanced;
        advanced = [next = advanced, wasAsked = false]() mutable {
            next();
            const Ref<NotificationController>& question = NotificationController::YesNoNotificationController;
            const bool isAsked = Scene::Exists() && question && question->state;
            // One entry is queued for each showing of the question. Queueing at every tick would
            // pile up entries for as long as it is open.
            if (isAsked && !std::exchange(wasAsked, true))
                BackButtonController::Queue("planted", question, [] {});
            wasAsked = isAsked;
        };
    };
    EXPECT_THAT(FirstFault(plant, {202, 1001}, LongMinutes), HasSubstr("The back key left"));
}

// The backend and its reply are both right, and the order is cancelled. Only the message on the
// screen says something else, so the soak must compare what the app says with what the backend
// holds.
TEST(PlantedFault, AStatusSaidThatTheBackendDoesNotHoldIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        // The app takes the cancellation that the backend accepts for a delivery.
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            const auto& settings = soak.phone().backend.settings();
            const bool isCancel =
                wire::FunctionOf(request) == "orderStatus" &&
                wire::ArgumentsOf(settings, request).value("orderStatus", -1) == int(Status::CANCELLED_BY_USER);
            if (isCancel && wire::ResultOf(settings, reply.body) == "SUCCESS" && Scene::Exists())
                Toast("COMPLETE");
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("which is iptal edildi at the backend"));
}

} // namespace
