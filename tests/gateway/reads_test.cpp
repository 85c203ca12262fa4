/*
 * Checks how the gateway turns backend documents into its state. The tests put documents in place,
 * run a read, and compare the codes that end up in the lists along with their order. Three rules
 * run through them: some reads need the result of an earlier one, a document of the wrong shape
 * changes nothing, and an answer after the time limit is still used unless a newer read has
 * replaced it.
 */
#include "gateway/gateway_fixture.h"
#include "local_backend/demo/demo_catalogue.h"
#include "model/codes.h"
#include "orvane/controllers/interactibility_controller.h"

#include <set>

namespace {

using codec::Json;
using Kestrelworks::Orvane::InteractibilityController;

class Reads : public GatewayTest {
protected:
    // The base constructor has already launched the app, so an anonymous user with an address is
    // ready before the test body runs.
    Reads() { Visit(); }

    void Put(const QString& path, const char* json) { backend->PutDocument(path, Json::parse(json)); }
};

TEST_F(Reads, LoadTheStartUpValuesInASecondAtLeast) {
    // The version is written as 123.0 and must still be read as the whole number 123.
    Put("caches/appdata", R"({"lock":true,"android":123.0,"notification":"Bakım","customBanner":"b.png"})");
    // "b" is the newest but names an audience and must not appear. The others come newest first,
    // so c with 2 stands before a with 1.
    Put("caches/notifications", R"({"a":{"dateTime":1},"b":{"dateTime":3,"audience":1},"c":{"dateTime":2}})");
    EXPECT_EQ(Run(&Gateway::AppData), Ok);
    // The local backend answers almost at once, so the second comes from the operation's own
    // minimum. GetCities below has no such minimum.
    EXPECT_NEAR(seconds, 1, 0.05);
    EXPECT_EQ(Run(&Gateway::Notifications), Ok);

    EXPECT_TRUE(gateway().firebaseLock);
    EXPECT_EQ(gateway().firebaseVersion, 123);
    EXPECT_EQ(gateway().firebaseNotification + gateway().firebaseCustomBanner, "Bakımb.png");
    EXPECT_EQ(CodesOf(gateway().notifications).join(' '), "c a");
}

TEST_F(Reads, LoadPlacesInOrderAndOnlyFromTheTopDown) {
    // No city has been loaded yet, so there is nothing to put the districts in. The neighbourhoods
    // below fail for want of their district in the same way.
    EXPECT_EQ(Run(&Gateway::GetDistricts, small::Istanbul), Oops());
    EXPECT_EQ(Run(&Gateway::GetCities), Ok);
    EXPECT_LT(seconds, 0.1);
    EXPECT_EQ(Run(&Gateway::GetNeighbourhoods, small::Istanbul, small::Kadikoy), Oops());
    EXPECT_EQ(Run(&Gateway::GetDistricts, small::Istanbul), Ok);
    EXPECT_EQ(Run(&Gateway::GetNeighbourhoods, small::Istanbul, small::Kadikoy), Ok);

    ASSERT_EQ(CodesOf(state->cities).join(' '), "ankara bursa istanbul");
    ASSERT_EQ(CodesOf(state->cities[2].districts).join(' '), "besiktas kadikoy");
    EXPECT_EQ(CodesOf(state->cities[2].districts[1].neighbourhoods).join(' '), "caferaga goztepe");

    EXPECT_EQ(Run(&Gateway::VerifyNeighbourhood, small::Caferaga), Ok);
    EXPECT_EQ(Run(&Gateway::VerifyNeighbourhood, "gone"), "NEEDS_CORRECTION");
    backend.Inject("get", Mishap::Fail());
    // A failed read gives a different answer from a neighbourhood that is gone, so a bad
    // connection does not make the user correct a good address.
    EXPECT_EQ(Run(&Gateway::VerifyNeighbourhood, small::Caferaga), "FAULTED");
}

TEST_F(Reads, MergeAMenuIntoTheListedRestaurant) {
    // Plants a logo from an earlier list, which loading a new list must clear.
    state->logos[small::Nuri] = {};
    ASSERT_EQ(Run(&Gateway::GetRestaurants, small::Goztepe), Ok);
    EXPECT_TRUE(state->logos.isEmpty());
    // Tencere is not in the list for Göztepe, so its menu has no restaurant to go into.
    EXPECT_EQ(Run(&Gateway::GetRestaurant, small::Istanbul, small::Tencere), Oops());
    EXPECT_EQ(Run(&Gateway::GetRestaurant, small::Istanbul, small::Kozbasi), Ok);

    state->selectedRestaurantCode = small::Kozbasi;
    EXPECT_EQ(state->selectedRestaurant()->search.join(' '), "kozbasi durum evi durum kebap");
    EXPECT_EQ(state->selectedRestaurant()->inviteeCount, 640);
    EXPECT_EQ(state->selectedRestaurant()->minimumOrder(), 150);
    EXPECT_EQ(state->foods().size(), 3);

    EXPECT_EQ(Run(&Gateway::GetComments, small::Istanbul, small::Kozbasi, small::Ayran), Ok);
    EXPECT_EQ(Run(&Gateway::GetComments, small::Istanbul, small::Kozbasi, small::AdanaDurum), Ok);
    ASSERT_EQ(state->comments.size(), 2);
    EXPECT_GT(state->comments[0].dateTime, state->comments[1].dateTime);
}

TEST_F(Reads, UnderstandTheDemoCatalogueWithEveryKindOfEntryAndOption) {
    const auto demo = local_backend::DemoCatalogue(gateway().now());
    for (const auto& [path, document] : demo.documents)
        backend->PutDocument(path, document);
    EXPECT_EQ(Run(&Gateway::AppData), Ok);
    EXPECT_EQ(Run(&Gateway::Notifications), Ok);
    EXPECT_EQ(Run(&Gateway::GetCities), Ok);
    EXPECT_EQ(Run(&Gateway::GetDistricts, small::Istanbul), Ok);
    const QString district = FindByCode(state->cities, small::Istanbul)->districts.at(0).code;
    EXPECT_EQ(Run(&Gateway::GetNeighbourhoods, small::Istanbul, district), Ok);

    std::set<QString> met;
    for (const auto& [path, document] : demo.documents) {
        // Three slashes mean four parts, as in "restaurants/a/b/c". Documents at other depths are
        // not single restaurants.
        if (!path.startsWith("restaurants/") || path.count('/') != 3)
            continue;
        // `value` throws if the document cannot be read, so an unreadable restaurant fails the
        // test instead of being skipped.
        const Restaurant restaurant = codec::FromJson<Restaurant>(document).value();
        // Closed goes before busy: a busy restaurant outside its hours counts only as closed.
        met.insert(!restaurant.isOpen_Real(gateway().now()) ? "closed" : restaurant.isBusy ? "busy" : "open");
        for (const MenuItem& entry : restaurant.menuItems)
            met.insert(QString::number(entry.type));
        // Whether a group is forced is looked at only when it allows a single choice.
        for (const CustomGroup& group : restaurant.customGroups)
            met.insert(group.type == CustomGroup::SeveralChoices ? "several" : group.isForced ? "forced" : "one");
    }
    // The set is sorted and free of duplicates, with digits before letters. A kind that drops out
    // of the catalogue, or a new one, changes this line.
    EXPECT_EQ(QStringList(met.begin(), met.end()).join(' '), "0 1 2 3 4 5 6 7 busy closed forced one open several");
}

TEST_F(Reads, KeepWhatCanBeReadOfTheUsersLists) {
    // A count written as the string "1" is read as well, and b with 1 then comes before a with 3.
    Put(userPath() + "/rewards/istanbul", R"({"a":3,"b":"1"})");
    Put(userPath() + "/orders/home", R"({"A":{"dateTime":1},"B":{"dateTime":2,"orderStatus":4}})");
    // Only "a" survives: "many" is no number, and the entry with 1 is left out too. One bad entry
    // does not spoil the rest.
    Put(userPath() + "/other/history", R"({"a":2,"b":"many","c":1})");
    Put(userPath() + "/other/blocked", R"({"all":["x"]})");
    EXPECT_EQ(Run(&Gateway::GetRewards, small::Istanbul), Ok);
    EXPECT_EQ(Run(&Gateway::GetOrders, "home"), Ok);
    EXPECT_EQ(Run(&Gateway::GetHistory), Ok);
    EXPECT_EQ(Run(&Gateway::GetBlocked), Ok);

    EXPECT_EQ(CodesOf(state->rewards()).join(' '), "b a");
    ASSERT_EQ(CodesOf(state->orders()).join(' '), "B A");
    // Orders read from a list are marked as mini, and their address code comes from the name of
    // the list that was asked for.
    EXPECT_TRUE(user().orders[0].isMini && user().orders[0].address.code == "home");
    EXPECT_EQ(user().history, (QMap<QString, int>{{"a", 2}}));
    EXPECT_EQ(user().blocked, QStringList{"x"});

    // An address without a document is no failure: it gives an empty list, which replaces the one
    // from before.
    EXPECT_EQ(Run(&Gateway::GetOrders, "elsewhere"), Ok);
    EXPECT_TRUE(state->orders().isEmpty());
}

TEST_F(Reads, FailOnAWrongShapeAndLeaveTheStateAsItWas) {
    // Loads good values first, so that the failing reads below have something they could damage.
    ASSERT_EQ(Run(&Gateway::GetCities), Ok);
    ASSERT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
    // Lacks the banner. The lock in it is well formed, yet must not be taken over, since the
    // document counts as a whole or not at all.
    Put("caches/appdata", R"({"lock":true,"android":1,"notification":""})");
    Put("caches/cities", R"({"a":{"name":"A"},"b":7})");
    Put("cities/istanbul", R"({"districts":[{"a":"A"},{}]})");
    Put("neighbourhoods/bebek", R"({"a":{"name":"A"},"b":{"tags":"x"}})");
    // 1.5 is not a whole number, and here, unlike an odd history entry, it fails the whole read.
    Put(userPath() + "/rewards/istanbul", R"({"a":1,"b":1.5})");

    EXPECT_EQ(Run(&Gateway::AppData), Oops());
    EXPECT_EQ(Run(&Gateway::GetCities), Oops());
    EXPECT_EQ(Run(&Gateway::GetDistricts, small::Istanbul), Oops());
    EXPECT_EQ(Run(&Gateway::GetRestaurants, small::Bebek), Oops());
    EXPECT_EQ(Run(&Gateway::GetRewards, small::Istanbul), Oops());

    EXPECT_FALSE(gateway().firebaseLock);
    ASSERT_EQ(state->cities.size(), 3);
    // Not even the well-formed first district of the broken document was added.
    EXPECT_TRUE(state->cities[2].districts.isEmpty());
    EXPECT_EQ(state->restaurants.size(), 4);
    EXPECT_TRUE(state->rewards().isEmpty());
}

TEST_F(Reads, HoldTheInputUntilTheirLimitAndStillTakeALateAnswer) {
    backend.Inject("get caches/cities", Mishap::DelayReply(12));
    const QString result = gateway().GenerateResult();
    // Started without being awaited, so that the test can look at the operation halfway.
    phone.Start(gateway().GetCities(result));
    phone.Wait(9.9);
    // Busy at 9.9 seconds and failed at 10.1, so the limit lies at about 10.
    EXPECT_TRUE(gateway().GetResultBusy(result));
    EXPECT_FALSE(InteractibilityController::AllowInput());
    phone.Wait(0.2);
    EXPECT_EQ(gateway().GetResultData(result), Oops());
    EXPECT_TRUE(InteractibilityController::AllowInput());

    // Brings the time to 12.1 seconds, just past the delayed answer. The operation has long been
    // reported as failed, yet the cities still arrive.
    phone.Wait(2);
    EXPECT_EQ(state->cities.size(), 3);
}

TEST_F(Reads, ALateAnswerDoesNotReplaceANewerOne) {
    backend.Inject("get neighbourhoods/caferaga", Mishap::DelayReply(12));
    EXPECT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Oops());
    EXPECT_EQ(Run(&Gateway::GetRestaurants, small::Bebek), Ok);
    // The first read gave up at about 10 seconds and its answer comes at 12, so three more seconds
    // let it arrive after the list for Bebek, which must stay.
    phone.Wait(3);
    EXPECT_EQ(CodesOf(state->restaurants), QStringList{small::Tencere});
}

} // namespace
