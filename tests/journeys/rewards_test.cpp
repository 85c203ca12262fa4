/*
 * Checks the stars that restaurants give: how they are earned and spent, the list that shows them,
 * and the information whose rules must be accepted. Tests put stars straight into the backend or
 * earn them with a delivered order, then read the page back as a flat list of texts. Stars that
 * arrive while the app runs bring a coin; those held before it opened do not. The information
 * comes up for customers marked as not having seen it.
 */
#include "app_support/look_steps.h"
#include "app_support/order_steps.h"

#include <gmock/gmock.h>

namespace {

const QString Coin = "Yıldızların arttı!";
const QString StartButton = "Yıldız toplamaya başla";
const QString Information = "Yıldız topla";
const QString Consent = "Yıldız kurallarını okudum.";

/// Names and counts, from the top.
QStringList Rows(AppPhone& phone) {
    // The list may still be changing after stars arrive. Names and counts alternate in the result,
    // so two restaurants give four texts, and an empty page gives none.
    phone.WaitUntilIdle();
    QStringList texts;
    for (const Ref<Text>& label : phone.root().Find("Rewards")->Find("List")->GetAllInChildren<Text>())
        texts << label->text();
    return texts;
}

bool SeesInformation(const AppPhone& phone) {
    // This text is also the beginning of the start button's, so a match on part of a text would
    // mistake the empty page for the information.
    return phone.VisibleTexts().contains(Information);
}

} // namespace

TEST(Stars, ADeliveredOrderEarnsStarsWithACoin) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    const QString order = phone.PlaceOrder();
    phone.Tap("Yıldızlar");
    phone.Locate(AppStrings::Get("REWARDS_INFO_INITIAL"));
    phone.Screenshot("rewards_empty");

    MoveOrder(phone, order, OrderStatus::COMPLETE);
    phone.WaitFor(Coin);
    phone.Wait(1.2);
    phone.Screenshot("rewards_coin");
    EXPECT_EQ(Rows(phone), QStringList({"KÖZBAŞI DÜRÜM EVİ", "30"}));
    EXPECT_FALSE(phone.Sees(StartButton));
    phone.WaitForNo(Coin);

    phone.Tap("KÖZBAŞI DÜRÜM EVİ");
    phone.Locate("Adana Dürüm");
}

TEST(Stars, TheListHasTheMostStarsFirstAndOnlyRestaurantsThatCount) {
    AppPhone phone({.amend = [](local_backend::Catalogue& catalogue, double) {
        // Two names too long for a row, and one restaurant that is no longer active.
        Listing(catalogue, small::Nuri)["name"] = "Tarihi Fırıncı Nuri Ustanın Yeri";
        Listing(catalogue, small::Kemal)["name"] = "Tatlıcı Kemal Ustam🍮 Moda";
        Listing(catalogue, small::Tencere)["isActive"] = false;
    }});
    const QString user = phone.SignIn();
    // Five restaurants get stars and three may show. The two left out have 80 and 70, so they
    // would stand above the 35 if they slipped in.
    for (const auto& [code, count] : {std::pair(small::Kozbasi, 35),
                                      {small::Nuri, 1500},
                                      {small::Kemal, 999},
                                      {small::Tencere, 80},
                                      {small::NuriAnkara, 70}})
        phone.PutStars(user, code, count);
    phone.Open();
    phone.Tap("Yıldızlar");

    // 1500 is shortened to 1.5K while 999 stays whole. Both long names keep 19 letters before the
    // dots. The emoji fills the 20th and 21st QChar, so a cut after 20 would split it; it has to
    // go entirely.
    EXPECT_EQ(Rows(phone), QStringList({"TARİHİ FIRINCI NURİ...", "1.5K", "TATLICI KEMAL USTAM...", "999",
                                        "KÖZBAŞI DÜRÜM EVİ", "35"}));
    EXPECT_FALSE(phone.Sees(Coin)) << "stars held from before are no news";
    phone.Screenshot("rewards");
}

TEST(Stars, StarsThatArriveWhileAMenuHidesThePageShowWhenItCloses) {
    AppPhone phone;
    const QString user = phone.SignIn();
    phone.PutStars(user, small::Kozbasi, 35);
    phone.Open();
    phone.Tap("Yıldızlar");
    phone.Tap("KÖZBAŞI DÜRÜM EVİ");
    phone.Locate("Adana Dürüm");

    // The coin shows over the menu, but the list beneath must take up the new stars too, with 50
    // above 35.
    phone.PutStars(user, small::Nuri, 50);
    phone.WaitFor(Coin);
    phone.PressBack();

    phone.Locate("FIRINCI NURİ USTA");
    EXPECT_EQ(Rows(phone), QStringList({"FIRINCI NURİ USTA", "50", "KÖZBAŞI DÜRÜM EVİ", "35"}));
}

TEST(Stars, PayingWithTheLastStarsShowersThemAndEmptiesThePage) {
    AppPhone phone;
    // The whole balance: the payment below leaves no restaurant to list.
    phone.PutStars(phone.SignIn(), small::Nuri, 245);
    phone.Open();
    phone.Tap("Yıldızlar");
    for (const char* label : {"FIRINCI NURİ USTA", "Kuşbaşılı Pide", "Sepete ekle", "Sepetim", "Siparişi tamamla",
                              "Yıldız", "Siparişi gönder"})
        phone.Tap(label);

    phone.WaitUntil([] { return Root().effectsContainer->childCount() > 0; }, "the stars");
    phone.Step();
    const Ref<SceneObject> shower = Root().effectsContainer->child(0);
    // The number of stars is not fixed, so a range is checked.
    EXPECT_THAT(shower->childCount(), testing::AllOf(testing::Ge(50), testing::Le(100)));
    phone.Wait(1);
    phone.Screenshot("rewards_shower");
    // The Ref turns false when the shower is destroyed, which must happen by itself after the last
    // star.
    phone.WaitUntil([&] { return !shower; }, "the last star to fall", 3);

    phone.Tap("Yıldızlar");
    // Not the text of a customer who has never had stars, which the first test sees, and the start
    // button is missing as well.
    phone.WaitForText("REWARDS_INFO_DEFAULT");
    EXPECT_FALSE(phone.Sees(StartButton));
    EXPECT_EQ(Rows(phone), QStringList());
}

TEST(Stars, TheInformationComesBackUntilItsRulesAreAccepted) {
    AppPhone phone;
    const QString user = phone.SignIn({.hasSeenRewardsInfo = false});
    phone.Open();
    // Ticking the consent opens the rules, whose button has to be scrolled into sight; that button
    // accepts them.
    const auto acceptRules = [&] {
        phone.Tap(Consent);
        phone.ScrollTo("Okudum, anladım");
        phone.Tap("Okudum, anladım");
    };
    // Taps the button and tells whether the information went away, once the app has settled.
    const auto continues = [&] {
        phone.Tap("Devam");
        phone.WaitUntilIdle();
        return !SeesInformation(phone);
    };

    phone.Tap("Yıldızlar");
    EXPECT_FALSE(continues());
    phone.Screenshot("rewards_information");
    // Stars arrive while the information is open; after it closes, they must not bring up another.
    phone.PutStars(user, small::Nuri, 50);
    phone.WaitFor(Coin);
    phone.Tap("Close");
    phone.WaitUntilIdle();
    EXPECT_FALSE(SeesInformation(phone)) << "stars that arrive do not open a second one";

    phone.Tap("Restoranlar");
    phone.Tap("Yıldızlar");
    phone.Tap(Consent);
    phone.Locate("Yıldız kuralları");
    phone.Screenshot("rewards_rules");
    // Leaving the rules with the back key does not count as accepting them.
    phone.PressBack();
    EXPECT_FALSE(continues());
    acceptRules();
    // A tap on a consent already given takes it back, so the button refuses again until the rules
    // are accepted anew.
    phone.Tap(Consent);
    EXPECT_FALSE(continues());
    acceptRules();
    EXPECT_TRUE(continues());

    phone.Restart();
    phone.Tap("Yıldızlar");
    phone.WaitUntilIdle();
    EXPECT_FALSE(SeesInformation(phone));
}

TEST(Stars, TheBackKeyClosesTheInformationAndNothingBehindIt) {
    AppPhone phone;
    phone.SignIn({.hasSeenRewardsInfo = false});
    phone.Open();
    phone.Tap("Search");
    phone.Type("pide");
    phone.Tap("Yıldızlar");
    phone.Locate(Consent);
    phone.PressBack();
    phone.WaitUntilIdle();
    EXPECT_FALSE(SeesInformation(phone));

    phone.Tap("Restoranlar");
    // The search left open on the other page still holds its text, so the back key did not reach
    // it.
    phone.Locate("pide");
    EXPECT_TRUE(phone.Sees("SearchField"));
}

TEST(Stars, TheirRulesFadeUnderTheRoundedTopOfTheirSheet) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn({.hasSeenRewardsInfo = false});
        phone.Open();
        phone.Tap("Yıldızlar");
        phone.Tap(Consent);
        // Text that ran unfaded under the edge would give a darker value. The height printed on
        // failure tells which screen it was.
        EXPECT_GE(DarkestUnderTopEdge(phone, "Yıldız kuralları"), 200) << screen.height();
        phone.Screenshot(QString("rewards_rules_%1x%2").arg(screen.width()).arg(screen.height()));
    }
}

TEST(Stars, TheEmptyPageLeadsToWhatTheUserNeedsNext) {
    // The missing phone number comes before the missing invitation when both are absent; a
    // customer with both is sent to the restaurants.
    const std::pair<Customer, QString> cases[] = {
        {{.phone = "", .inviterCode = ""}, "Numaranı ekle"}, {{.inviterCode = ""}, "Kamerayı aç"}, {{}, "Ne yesek?"}};
    for (const auto& [customer, next] : cases) {
        AppPhone phone;
        phone.SignIn(customer);
        phone.Open();
        phone.Tap("Yıldızlar");
        phone.Tap(StartButton);
        phone.Locate(next);
    }
}
