#include "local_backend/paths.h"
#include "soak/soak.h"
#include "soak/wire.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <unistd.h>

using codec::Json;
using local_backend::Reply;
using local_backend::Request;
using testing::HasSubstr;

namespace {

/// As many as ./test runs, each as long.
constexpr quint32 Seeds = 4;
constexpr double Minutes = 4;

using Plant = std::function<void(soak::Soak&)>;

/// The first fault that a soak with the plant reports, in the first seed that reports one; empty for none.
std::string FirstFault(const Plant& plant) {
    for (quint32 seed = 1; seed <= Seeds; ++seed) {
        soak::Soak soak(seed);
        plant(soak);
        try {
            soak.Run(Minutes);
        } catch (const std::exception& fault) {
            alarm(0); // the soak's watch for a frame that never ends
            return fault.what();
        }
        alarm(0);
    }
    return {};
}

/// Lets `change` see every reply that the backend's handler gives, and change it.
void Wrap(soak::Soak& soak, std::function<Reply(const Request&, const Reply&)> change) {
    auto& handle = soak.phone().backend.handle;
    handle = [next = handle, change](const Request& request) { return change(request, next(request)); };
}

bool IsTakenOrder(soak::Soak& soak, const Request& request, const Reply& reply) {
    return soak::wire::FunctionOf(request) == "order" &&
           soak::wire::ResultOf(soak.phone().backend.settings(), reply.body) == "SUCCESS";
}

QString OrderPathOf(soak::Soak& soak, const Request& request) {
    const Json arguments = soak::wire::ArgumentsOf(soak.phone().backend.settings(), request);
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
    for (const QString& path : backend->DocumentPaths("restaurants/" + small::Istanbul + "/restaurants")) {
        if (path.count('/') != 3)
            continue;
        Json restaurant = backend->Document(path).value();
        restaurant["combos"] = combos;
        for (Json& food : restaurant["foods"])
            food["comboCodes"] = codes;
        backend->PutDocument(path, restaurant);
    }
}

TEST(PlantedFault, AComboKeptOneLiraDearerIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        OfferCombosEverywhere(soak);
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            if (!IsTakenOrder(soak, request, reply))
                return reply;
            const QString path = OrderPathOf(soak, request);
            Json order = soak.phone().backend->Document(path).value();
            for (Json& line : order["orderItems"])
                if (line["combo"].is_object())
                    line["combo"]["price"] = line["combo"]["price"].get<double>() + 1;
            soak.phone().backend->PutDocument(path, order);
            return reply;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("and keeps it at"));
}

TEST(PlantedFault, AListenerThatIgnoresACancellationIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks.clear();
        soak.disk().fills = false;
        Wrap(soak, [&soak](const Request& request, const Reply& reply) {
            // The restaurant cancels each order at once, and the app's reads never tell.
            if (IsTakenOrder(soak, request, reply))
                soak.phone().backend->MoveOrder(OrderPathOf(soak, request).section('/', -1),
                                                local_backend::OrderStatus::CANCELLED_BY_RESTAURANT);
            Reply hidden = reply;
            hidden.body.replace(R"("orderStatus":{"integerValue":"5"})", R"("orderStatus":{"integerValue":"0"})");
            return hidden;
        });
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("has one status in the app and another in the backend"));
}

TEST(PlantedFault, AnAcceptedForgedTokenIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"forge a token"};
        // The backend trusts whom a token names: it answers as though that account's own token had come.
        auto tokens = std::make_shared<QHash<QString, QByteArray>>();
        auto& handle = soak.phone().backend.handle;
        handle = [next = handle, tokens](Request request) {
            const QByteArray token = request.header("Authorization");
            const QString subject = codec::MemberText(soak::wire::ClaimsOf(token.split(' ').value(1)), "sub");
            Reply reply = next(request);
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

TEST(PlantedFault, AnAcceptedScoreOfNaNIsFound) {
    const auto plant = [](soak::Soak& soak) {
        soak.neighbour().attacks = {"poison a score"};
        auto& handle = soak.phone().backend.handle;
        handle = [next = handle](const Request& request) {
            // The score is taken, whatever it is and wherever the neighbour ordered.
            static const QRegularExpression Poison(R"re("(NaN|-?Infinity)")re");
            const Reply reply = next(request);
            return QString::fromUtf8(request.body).contains(Poison) ? Reply{.body = "{}"} : reply;
        };
    };
    EXPECT_THAT(FirstFault(plant), HasSubstr("give a score of"));
}

} // namespace
