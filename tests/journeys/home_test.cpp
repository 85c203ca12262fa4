/*
 * Plays a customer's time on the home screen against a local backend: choosing a place, ranking
 * the cards by tag, searching, dragging the sheet and retrying a failed load. Tests build their
 * own AppPhone, and the account and any change to the catalogue come before Open, because the app
 * loads them as it starts. Checks read what is on screen through Sees and Locate, the app's own
 * state through Root(), and the list through Cards. Expected orders and counts depend on the
 * catalogue and on the address in use, so a change to either moves many of them.
 */
#include "app_support/form_steps.h"
#include "app_support/place_steps.h"
#include "gateway/picture_paths.h"
#include "model/ranking.h"
#include "screens/home/restaurant_controller.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";
const QString Nuri = "Fırıncı Nuri Usta";
const QString Tencere = "Tencere Ev Yemekleri";
// Gestures start here, among the cards. Their y grows upwards, so a positive y pushes the list up.
constexpr Vector2 OnTheList{375, 600};

/// The names on the cards, from the top, whether or not they are scrolled into view.
QStringList Cards(AppPhone& phone) {
    // Without the wait, a load or ranking still under way would give the earlier cards. The order
    // read below is that of the object tree.
    phone.WaitUntilIdle();
    QStringList names;
    for (const Ref<RestaurantController>& card : phone.root().GetAllInChildren<RestaurantController>())
        names << card->name->text();
    return names;
}

// Maps the middle of the line from its own box to the canvas, which makes it comparable with the x
// of Locate.
float UnderlineMiddle(AppPhone& phone) {
    const Rect& line = phone.root().Find("Underline")->rect;
    return float(line.toCanvas().map(line.localBox().center()).x());
}

AppSetup WithGenerated(int count) {
    // The count is captured by copy because the setup outlives this call.
    return {.amend = [count](auto& catalogue, double now) { AddGeneratedRestaurants(catalogue, count, now); }};
}

void OpenAtHome(AppPhone& phone) {
    // Having an account with an address before the start is what skips the city pickers.
    phone.SignIn({.inviterCode = ""});
    phone.Open();
}

TEST(Home, AFirstStartLeadsThroughThePickersToAMenu) {
    AppPhone phone;
    phone.Open();
    // The anchors keep only texts that are exactly a city name, so the comparison also catches a
    // wrong order or a city shown twice.
    EXPECT_EQ(phone.VisibleTexts().filter(QRegularExpression("^(ANKARA|BURSA|İSTANBUL)$")),
              QStringList({"ANKARA", "BURSA", "İSTANBUL"}));
    EXPECT_FALSE(phone.Sees("Restoranlar"));
    phone.Screenshot("home_cities");

    phone.Tap("BURSA");
    phone.WaitForText("CITY_INACTIVE");
    // A refused city must leave nothing chosen, or PickPlace below would not start from the
    // cities.
    EXPECT_TRUE(Root().paths.isEmpty());

    PickPlace(phone);
    EXPECT_TRUE(phone.Sees("CAFERAĞA "));
    EXPECT_TRUE(phone.Sees("Restoranlar"));
    EXPECT_EQ(Cards(phone), QStringList({Kozbasi, Nuri, Tencere})) << "the closed one has no card";
    phone.Screenshot("home_restaurants");

    phone.Tap(Kozbasi);
    phone.WaitFor("Mercimek Çorbası");
}

TEST(Home, TagsRankTheCardsByTapAndBySwipe) {
    AppPhone phone;
    OpenAtHome(phone);

    // A swipe to the right asks for the previous tag. RewardsSpentTag is the first one, so it has
    // to stay active.
    phone.Flick(OnTheList, {300, 0});
    EXPECT_EQ(Root().activeTag, RewardsSpentTag) << "nothing lies before the first tag";
    phone.Tap(TasteScoreTag);
    EXPECT_EQ(Cards(phone), QStringList({Nuri, Tencere, Kozbasi}));
    phone.Flick(OnTheList, {-300, 0});
    EXPECT_EQ(Root().activeTag, PortionScoreTag) << "one swipe, one tag";
    EXPECT_EQ(Cards(phone), QStringList({Tencere, Kozbasi, Nuri}));
    // A tag from the middle of the strip is scrolled to the centre, x = 375, and the underline
    // must arrive there with it.
    EXPECT_NEAR(phone.Locate(PortionScoreTag).x, 375, 1);
    EXPECT_NEAR(UnderlineMiddle(phone), 375, 1);
    phone.Screenshot("home_tag");

    for (int swipe = 0; swipe < 4; ++swipe)
        phone.Flick(OnTheList, {-300, 0});
    EXPECT_EQ(Root().activeTag, DefaultTag);
    // The last tag cannot be centred, as there is no more strip to scroll. The underline must
    // therefore follow the tag and not simply stay at 375.
    EXPECT_GT(phone.Locate(DefaultTag).x, 600) << "the strip stops at its end";
    EXPECT_NEAR(UnderlineMiddle(phone), phone.Locate(DefaultTag).x, 1);
}

TEST(Home, OnlyTheDefaultTagGoesBeyondTheFirstTwenty) {
    AppPhone phone(WithGenerated(25));
    OpenAtHome(phone);
    // Twenty places less the four other restaurants leave 16 generated ones. One of the four is
    // closed and has no card, which makes 19 cards.
    EXPECT_EQ(Cards(phone).last(), "Lokanta 16") << "the four others rank before it, the closed one too";

    phone.Tap("Search");
    phone.Type("lokanta");
    // The search stays within the first twenty too: it finds 16 of the 25 generated restaurants.
    EXPECT_EQ(Cards(phone).size(), 16);
    phone.PressBack();

    // Leaves the list far down, so that the check for the top after the change of tag has
    // something to prove.
    phone.ScrollTo("Lokanta 16");
    phone.ScrollTo(DefaultTag);
    phone.Tap(DefaultTag);
    // All 25 generated restaurants and the three open ones.
    EXPECT_EQ(Cards(phone).size(), 28);
    EXPECT_TRUE(phone.Sees(Cards(phone).first())) << "a new ranking shows from its top";
    phone.ScrollTo("Lokanta 25");
}

TEST(Home, ASearchFindsWordsOfNamesAndKitchensFromTheFourthLetter) {
    AppPhone phone;
    OpenAtHome(phone);
    phone.Tap(TasteScoreTag);
    phone.Tap("Search");
    phone.WaitFor("en az 4 harf");
    phone.Screenshot("home_search_empty");

    // Three letters find nothing and four do, in either case. "firinci" matches "Fırıncı" without
    // its dotless letters, "çorba" matches though it is not in the name, and "encere" fails
    // because a match has to begin at the start of a word. The last row must find nothing, since
    // the wait after the loop expects the message for no results.
    const std::pair<QString, QStringList> searches[] = {{"köz", {}},          {"KÖZB", {Kozbasi}}, {"firinci", {Nuri}},
                                                        {"çorba", {Tencere}}, {"tatlı", {}},       {"encere", {}}};
    for (const auto& [text, found] : searches) {
        phone.Fill("SearchField", text);
        EXPECT_EQ(Cards(phone), found) << text.toStdString();
    }
    // The search was opened from TasteScoreTag, so opening it or typing has put the first tag
    // back.
    EXPECT_EQ(Root().activeTag, RewardsSpentTag);
    phone.WaitFor("bulamadık");

    phone.Fill("SearchField", "pide");
    phone.Screenshot("home_search");
    phone.Tap(Nuri);
    phone.WaitFor("Kuşbaşılı Pide");
    phone.PressBack();
    EXPECT_EQ(Cards(phone), QStringList{Nuri}) << "the search outlasts a visit to a menu";
}

TEST(Home, EveryWayOfClosingTheSearchBringsTheCardsBack) {
    AppPhone phone;
    OpenAtHome(phone);
    const std::pair<QString, std::function<void()>> ways[] = {
        {"pide", [&] { phone.Tap("CloseSearch"); }},   {"", [&] { phone.Tap("CloseSearch"); }},
        {"pide", [&] { phone.PressBack(); }},          {"", [&] { phone.PressBack(); }},
        {"", [&] { phone.PressKey(Qt::Key_Return); }},
    };
    // One phone serves all five ways, so each must also leave the search ready to be opened again.
    for (const auto& [text, close] : ways) {
        phone.Tap("Search");
        phone.WaitFor("Restoran ya da mutfak ara");
        phone.Type(text);
        // Lets "pide" narrow the list first. Three cards after closing then prove that the filter
        // was lifted.
        phone.WaitUntilIdle();
        close();
        phone.Wait(1);
        EXPECT_FALSE(phone.Sees("SearchField"));
        EXPECT_EQ(Cards(phone).size(), 3);
        EXPECT_TRUE(phone.Sees("EV "));
    }
}

TEST(Home, ASearchLeftOpenEndsWithItsNeighbourhood) {
    AppPhone phone;
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
    phone.Open();
    phone.Tap("Search");
    phone.Type("pide");
    // Changes the address from another tab while the search is still open. "pide" does not find
    // Tencere, so a filter that survived the move would leave no card at all.
    for (const QString label : {"Siparişler", "AddressButton", "İş", "Restoranlar"})
        phone.Tap(label);

    EXPECT_EQ(Cards(phone), QStringList{Tencere});
    EXPECT_FALSE(phone.Sees("SearchField"));
}

TEST(Home, TheCitiesComeBackForAnAccountWithoutAnAddress) {
    AppPhone phone;
    // Creates the account without signing in. The place picked and the search typed while signed
    // out must both be gone after the sign-in.
    phone.Register({.addresses = {}});
    phone.Open();
    PickPlace(phone);
    phone.Tap("Search");
    phone.Type("pide");
    phone.Tap("Hesap");
    SubmitSignIn(phone);

    PickPlace(phone);
    EXPECT_EQ(Cards(phone).size(), 3);
    EXPECT_TRUE(phone.Sees("CAFERAĞA "));
}

TEST(Home, TheSheetRisesScrollsAndComesBack) {
    AppPhone phone(WithGenerated(8));
    OpenAtHome(phone);
    const float resting = phone.Locate("Tags").y;

    phone.Drag(OnTheList, {0, 700});
    EXPECT_GT(phone.Locate("Tags").y, resting + 200);
    EXPECT_FALSE(phone.Sees(Kozbasi));
    phone.Screenshot("home_raised");

    // Pulls down by 1100 after a rise of at most 700, so the sheet is pushed beyond its resting
    // place and has to stop there.
    phone.Drag({375, 1250}, {0, -1100});
    EXPECT_NEAR(phone.Locate("Tags").y, resting, 1) << "it cannot be dismissed";

    phone.ScrollTo("Lokanta 8");
    phone.Tap("Ne yesek?");
    phone.WaitFor(Kozbasi);
}

TEST(Home, AFailedLoadShowsNoStaleCardsAndCanBeTriedAgain) {
    AppPhone phone;
    phone.Open();
    PickPlace(phone);

    // Fails every matching request until Mend is called. The first neighbourhood is already
    // loaded, so its cards are the stale ones that must vanish.
    phone.backend.Inject("get neighbourhoods/", Mishap::Fail());
    phone.Tap("AddressButton");
    PickPlace(phone, "Bebek", "Beşiktaş");
    phone.WaitFor("Restoranlar yüklenemedi.");
    EXPECT_EQ(Cards(phone), QStringList());
    phone.Screenshot("home_failed");

    phone.backend.Mend();
    phone.Tap("Tekrar dene");
    EXPECT_EQ(Cards(phone), QStringList{Tencere});
    EXPECT_FALSE(phone.Sees("Tekrar dene"));
}

TEST(Home, ACardGoesOnceItsRestaurantHasClosed) {
    AppPhone phone;
    phone.SignIn({.addresses = {WorkAddress()}});
    phone.Open();
    // Changes only the app's own copy, which leaves the card on screen to be tapped. It is the
    // sole restaurant at this address, hence the message that none is open.
    FindByCode(Root().restaurants, small::Tencere)->isOpen = false;

    phone.Tap(Tencere);
    phone.WaitForText("CLOSED");
    phone.WaitFor("açık bir restoran yok");
    phone.Screenshot("home_none_open");
}

TEST(Home, OutsideTextShowsAsItIsAndMissingPicturesHavePlaceholders) {
    const QString marked = "<b>lokanta</b>";
    // The setup refers to the marked name, which is declared first and so outlives the phone.
    AppPhone phone({.amend =
                        [&](local_backend::Catalogue& catalogue, double) {
                            Listing(catalogue, small::Kozbasi)["name"] = marked;
                            Listing(catalogue, small::Nuri)["name"] =
                                "Meşhur Tarihi Karadeniz Pidecisi Fırıncı Nuri Usta ve Oğulları";
                            catalogue.files.erase(BannerPath(small::Kozbasi));
                            catalogue.files.erase(LogoPath(small::Kozbasi));
                        },
                    .screen = {450, 800},
                    .topInset = 40});
    Address address = HomeAddress();
    address.name = "<i>iş yeri</i> ve annemlerin yazlığı";
    phone.SignIn({.addresses = {address}});
    phone.Open();

    EXPECT_TRUE(phone.Sees(marked));
    // Turkish capitals turn i into İ inside the brackets too, which shows that the name is handled
    // as plain text.
    EXPECT_TRUE(phone.Sees("<İ>İŞ YERİ</İ>"));
    const Ref<RestaurantController> card = phone.root().GetInChildren<RestaurantController>();
    EXPECT_TRUE(card->banner->sprite());
    EXPECT_EQ(card->logo->sprite(), LogoPlaceholder());
    phone.Screenshot("home_long_names");
    phone.Tap(marked);
    phone.WaitFor("Mercimek Çorbası");
}

TEST(Home, NothingIsPaintedAtRest) {
    AppPhone phone(WithGenerated(8));
    OpenAtHome(phone);
    phone.Tap(TasteScoreTag);
    phone.Flick(OnTheList, {0, 600});
    phone.Wait(5);

    int frames = 0;
    phone.scene().display.present = [&] { ++frames; };
    // Lets one step pass with the counter in place and then drops its count, so only frames
    // painted during the ten seconds of rest are counted.
    phone.Step();
    frames = 0;
    phone.Wait(10);
    // The counter refers to a local that is destroyed before the phone, so it must be taken off
    // first.
    phone.scene().display.present = {};
    EXPECT_EQ(frames, 0);
}

} // namespace
