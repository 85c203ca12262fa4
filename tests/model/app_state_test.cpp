/*
 * Exercises the state shared by the screens, the user's address list and the login kept on the
 * device. Lookups go from selected codes to the loaded lists, changes of tag and search are
 * announced through events, and WaitShare objects hold a counter up for as long as they live. The
 * login test goes through a device's settings, so it sees both the stored text and what is read
 * back from it.
 */
#include "model/app_state.h"
#include "model/codes.h"
#include "model/ranking.h"
#include "model/saved_login.h"
#include "support/printers.h"
#include "support/test_machine.h"

#include <gtest/gtest.h>

namespace {

TEST(AppState, LooksUpNothingWhileAStepIsMissing) {
    AppState state;
    state.selectedCityCode = state.selectedDistrictCode = state.selectedNeighbourhoodCode = "x";
    EXPECT_FALSE(state.selectedNeighbourhood() || state.selectedFood() || state.activeAddress() || state.order() ||
                 state.hasBasket() || state.basketRestaurant());

    // The wanted code comes second, so a lookup that took the first neighbourhood would give
    // Bebek.
    state.cities = {{.code = "x", .districts = {{.code = "x", .neighbourhoods = {{"y", "Bebek"}, {"x", "Moda"}}}}}};
    ASSERT_TRUE(state.selectedNeighbourhood());
    EXPECT_EQ(state.selectedNeighbourhood()->name, "Moda");
}

TEST(AppState, ASearchFirstGoesBackToTheOpeningTag) {
    AppState state;
    state.restaurants = {{.code = "a", .inviteeCount = 1}, {.code = "b", .tasteScore = 1}};
    QStringList heard;
    // One listener notes the ranking and the other the folded search text. The tag gives "ba", the
    // first search restores "ab" before announcing "ci", and the second announces just "cig".
    state.OnTagChanged.Add([&] { heard << CodesOf(state.restaurants).join(""); });
    state.OnSearchChanged.Add([&] { heard << state.activeSearch; });

    state.Tag(TasteScoreTag);
    state.Search("Çİ");
    state.Search("ÇİĞ");
    EXPECT_EQ(heard.join(' '), "ba ab ci cig");
}

TEST(AppState, AShareOfTheWaitCounterIsGivenBackOnceAndMayOutliveTheState) {
    auto state = std::make_unique<AppState>();
    const WaitShare outliving(*state);
    {
        const WaitShare abandoned(*state);
        WaitShare released(*state);
        EXPECT_EQ(state->waitCounter(), 3);
        released.Release();
    }
    // From 3, Release takes one and the end of the abandoned share another; the released share
    // takes nothing more when it is destroyed.
    EXPECT_EQ(state->waitCounter(), 1);
    // The state goes first here, and the outliving share is destroyed after it, at the end of the
    // test.
    state.reset();
}

TEST(User, ANewAddressReplacesThoseNeverMadeFull) {
    const Address place("c", "", "d", "", "n", "");
    User user{.addresses = {place, place, place}};
    user.addresses[0].Fill("Ev", "No 1");
    user.addresses[1].Fill("İş", "");
    user.addresses[2].Fill("Eski", "No 2");
    user.addresses[2].isActive = false;

    // The second address lacks details and the third is inactive. A size of 2 leaves room for "Ev"
    // and the new address alone.
    user.AddAddress({"c", "", "d", "", "other", ""});
    ASSERT_EQ(user.addresses.size(), 2);
    EXPECT_EQ(user.addresses[0].name, "Ev");
    EXPECT_EQ(user.activeAddress()->neighbourhoodCode, "other");
}

TEST(SavedLogin, KeepsThePasswordEncipheredAndReadsADamagedOneAsAbsent) {
    TestMachine machine;
    const auto device = machine.Boot();
    SavedLogin{"a@b.co", "şifre123"}.Save(*device);
    EXPECT_FALSE(device->settings.GetString("Password").contains("şifre"));
    EXPECT_EQ(SavedLogin::Load(*device).savedPassword, "şifre123");

    device->settings.SetString("Password", "???");
    EXPECT_FALSE(SavedLogin::Load(*device).isComplete());
}

} // namespace
