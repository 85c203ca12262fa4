/*
 * Follows a basket through its life on a simulated phone: filling, editing, repeating and removing
 * lines, opening and closing its sheet, and restoring it after a restart. The basket lives twice,
 * in Root() and in the device's settings, and the tests compare both with the printed lines and
 * totals on screen. A restart leaves the stored copy, which the app offers to restore and prunes
 * against the current menu. Changes to a menu are made at the backend, so they reach the phone
 * when it loads the restaurant again.
 */
#include "app_support/basket_steps.h"
#include "app_support/menu_steps.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";
const QString Nuri = "Fırıncı Nuri Usta";
const QString RestoreOffer = "Sepete dön";

void OpenKozbasi(AppPhone& phone) {
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, Kozbasi);
}

// Reads the saved copy rather than the one in memory, and is empty when nothing is stored.
std::optional<Basket> Stored(AppPhone& phone) {
    return Basket::Stored(phone.device().settings);
}

// Works on the backend's JSON in place. A code that matches no entry changes nothing and raises no
// error, so a mistyped one would show up just in later expectations.
void SwitchOff(codec::Json& restaurant, const char* list, const QString& code) {
    for (codec::Json& entry : restaurant[list]) {
        if (codec::MemberText(entry, "code") == code)
            entry["isActive"] = false;
    }
}

TEST(Basket, LinesAreEditedRepeatedAndRemoved) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Adana Dürüm", {"Soğan", "Kaşar"});
    AddFood(phone, "Yayık Ayranı");
    // 185 + 25 for the kaşar + 32,50 = 242,50; leaving out the onion does not lower the price.
    phone.WaitFor("242,50₺");
    phone.Screenshot("basket_strip");

    phone.Tap("Sepetim");
    phone.Tap("YAYIK AYRANI");
    phone.Locate("Tekrarla");
    // Tapping a detail of the other line moves the selection there. The buttons of the ayran line
    // must close, hence one Tekrarla on screen.
    phone.Tap("+ KAŞAR");
    phone.WaitUntilIdle();
    EXPECT_EQ(phone.VisibleTexts().count("Tekrarla"), 1);
    phone.Screenshot("basket_sheet");
    phone.Tap("Tekrarla");
    // The copy takes its kaşar along: 242,50 + 185 + 25 = 452,50.
    phone.WaitFor("452,50₺");
    // Empty strings stand between the groups of a line: what is left out, what is added and what
    // is chosen.
    const QStringList durum{"ADANA DÜRÜM 185,00", "- SOĞAN 0.00", "", "+ KAŞAR 25,00", "", "> ACISIZ 0.00"};
    EXPECT_EQ(PrintedLines(phone), durum + QStringList{"YAYIK AYRANI 32,50"} + durum);

    phone.Tap("ADANA DÜRÜM");
    phone.Tap("Düzenle");
    // The kaşar is already chosen, so this tap takes it off again: 452,50 - 25 = 427,50. The first
    // of the two equal lines is the one edited.
    phone.Tap("Kaşar");
    phone.Tap(AppStrings::Get("UPDATE"));
    phone.WaitFor("427,50₺");
    phone.Tap("Sepetim");
    phone.Tap("YAYIK AYRANI");
    phone.Tap("Çıkar");
    // Stops partway through the removal for the picture; the total is awaited afterwards.
    phone.Wait(0.25);
    phone.Screenshot("basket_removal");
    phone.WaitFor("395,00₺");
    EXPECT_EQ(PrintedLines(phone), QStringList({"ADANA DÜRÜM 185,00", "- SOĞAN 0.00", "", "> ACISIZ 0.00"}) + durum);
    EXPECT_EQ(Stored(phone).value().basketItems, Root().basketItems());

    // Two dürüm lines are left at this point. Taking out the last one must remove the strip and
    // the stored copy as well, not leave an empty basket behind.
    for (int lines = 2; lines > 0; --lines) {
        phone.Tap("ADANA DÜRÜM");
        phone.Tap("Çıkar");
    }
    phone.WaitForNo("Sepetim");
    EXPECT_FALSE(Stored(phone));
    AddFood(phone, "Yayık Ayranı");
    phone.Locate("Sepetim");
    EXPECT_EQ(PrintedLines(phone), QStringList{"YAYIK AYRANI 32,50"});
    // The sheet was open when the old basket ran empty; the new basket must start with it closed.
    EXPECT_FALSE(phone.Sees("Siparişi tamamla"));
}

TEST(Basket, ALongOneScrollsToItsLastLineAndShowsThatLinesButtons) {
    AppPhone phone;
    OpenKozbasi(phone);
    // Fourteen increases on top of the first make fifteen soups. At 70 apiece they come to 1050,
    // the total that remains once the ayran is removed.
    AddFood(phone, "Mercimek Çorbası", QStringList(14, "Increase"));
    AddFood(phone, "Yayık Ayranı");
    phone.Tap("Sepetim");
    phone.ScrollTo("YAYIK AYRANI");
    phone.Tap("YAYIK AYRANI");
    phone.Locate("Çıkar");
    phone.Screenshot("basket_sheet_full");
    phone.Tap("Çıkar");
    phone.WaitFor("1050,00₺");
    phone.Tap("Siparişi tamamla");
    phone.ScrollTo("Nakit");
}

TEST(Basket, TheSheetFollowsTheFingerAndTheBackKeyClosesOneThingAtATime) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Mercimek Çorbası");
    const QString open = "Siparişi tamamla";

    // Positive y points up the screen: dragging the strip up opens the sheet, dragging it down
    // closes it.
    phone.Drag(phone.Locate("Sepetim"), {0, 800});
    phone.WaitFor(open);
    phone.Drag(phone.Locate("Sepetim"), {0, -600});
    phone.WaitForNo(open);
    phone.Tap("Sepetim");
    phone.Locate(open);
    phone.TapAt({375, 1400});
    phone.WaitForNo(open);

    // Neither an edit that is given up nor a refused order may cost a level its back action.
    phone.Tap("Sepetim");
    phone.Tap("MERCIMEK ÇORBASI");
    phone.Tap("Düzenle");
    phone.PressBack();
    phone.Tap(open);
    SendOrder(phone);
    // One soup at 70 is below the restaurant's minimum, so the order is refused and the receipt
    // stays open.
    phone.Tap(AppStrings::Get("INSUFFICIENT_PRICE"));
    // From here one press leaves the receipt, the next closes the sheet and the last leaves the
    // menu. A lost or doubled back action would break this sequence.
    phone.PressBack();
    phone.Locate(open);
    phone.PressBack();
    phone.Locate("Mercimek Çorbası");
    EXPECT_FALSE(phone.Sees(open));
    phone.PressBack();
    phone.Locate("Restoranlar");
    EXPECT_FALSE(phone.Sees("Sepetim"));
}

TEST(Basket, ShowsOverItsOwnRestaurantAloneAndGivesWayOnlyWhenAsked) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Adana Dürüm");
    phone.PressBack();

    OpenMenu(phone, Nuri);
    EXPECT_FALSE(phone.Sees("Sepetim"));
    AddFood(phone, "Lahmacun");
    // Declining keeps the Közbaşı basket, which is why its dürüm is still there when that menu is
    // opened again.
    phone.Tap("Hayır");
    phone.PressBack();
    phone.WaitUntilIdle();
    EXPECT_FALSE(phone.Sees("Sepetim"));
    phone.PressBack();

    OpenMenu(phone, Kozbasi);
    Checkout(phone);
    // Capitals are made without the Turkish rule for i, so Evi prints as EVI and not EVİ.
    EXPECT_TRUE(phone.Sees("KÖZBAŞI DÜRÜM EVI"));
    EXPECT_EQ(PrintedLines(phone).value(0), "ADANA DÜRÜM 185,00");
    // Receipt, sheet and menu take one press each.
    for (int level = 0; level < 3; ++level)
        phone.PressBack();

    OpenMenu(phone, Nuri);
    AddFood(phone, "Lahmacun");
    phone.Tap("Evet");
    Checkout(phone);
    EXPECT_TRUE(phone.Sees("FIRINCI NURI USTA"));
    EXPECT_EQ(PrintedLines(phone), QStringList{"LAHMACUN 85,00"});
    EXPECT_EQ(Stored(phone).value().restaurantCode, small::Nuri);
}

TEST(Basket, ComesBackAfterARestartLessWhatTheMenuHasLost) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Adana Dürüm", {"Kaşar", "Patates + ayran"});
    AddFood(phone, "Yayık Ayranı");
    Checkout(phone);
    phone.ScrollTo("Kapıda kart");
    phone.Tap("Kapıda kart");
    // Copied after the payment method is picked, so that the comparison further down covers the
    // whole basket as the user left it.
    const Basket left = *Root().basket;

    // A restaurant that cannot be opened costs nothing.
    phone.Restart();
    // Without a count the failure lasts until Mend, so a retry would fail too. The stored copy
    // must survive it, as the next restart offers it again.
    phone.backend.Inject("get .*" + small::Kozbasi, Mishap::Fail());
    phone.Tap(RestoreOffer);
    phone.WaitForText("OOPS_ERROR");
    EXPECT_FALSE(Root().basket);
    phone.backend.Mend();

    phone.Restart();
    phone.Tap(RestoreOffer);
    // 185 + 25 + 65 for the combo + 32,50 = 307,50.
    phone.WaitFor("307,50₺");
    EXPECT_EQ(codec::ToJson(*Root().basket), codec::ToJson(left));
    EXPECT_FALSE(phone.Sees(AppStrings::Get("BASKET_CHANGED")));

    // A lost combo is dropped from its line while the dürüm stays, but a lost food takes its whole
    // line away: 307,50 - 65 - 32,50 = 210.
    AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
        SwitchOff(restaurant, "combos", small::PatatesAyran);
        SwitchOff(restaurant, "foods", small::Ayran);
    });
    phone.Restart();
    phone.Tap(RestoreOffer);
    phone.WaitForText("BASKET_CHANGED");
    phone.WaitFor("210,00₺");
    EXPECT_EQ(PrintedLines(phone), QStringList({"ADANA DÜRÜM 185,00", "+ KAŞAR 25,00", "", "> ACISIZ 0.00"}));

    // Opening the menu again prunes too, and here leaves nothing.
    phone.PressBack();
    // The dürüm is the last line left, so switching it off empties the basket, and the stored copy
    // must go with it.
    AmendRestaurant(phone, small::Kozbasi,
                    [](codec::Json& restaurant) { SwitchOff(restaurant, "foods", small::AdanaDurum); });
    OpenMenu(phone, Kozbasi);
    EXPECT_FALSE(phone.Sees("Sepetim"));
    EXPECT_FALSE(Stored(phone));
}

TEST(Basket, RestoringItClosesWhateverWasOpenedUnderTheOffer) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Yayık Ayranı");
    for (const bool goesOnToTheCities : {false, true}) {
        phone.Restart();
        phone.Tap("AddressButton");
        if (goesOnToTheCities) {
            phone.WaitUntilIdle();
            Root().NewAddress(); // the offer lies over its button
        }
        phone.Tap(RestoreOffer);
        phone.WaitFor("Sepetim");
        // One press has to be enough. An address page still open beneath the menu would keep its
        // controller or its entry in the paths.
        phone.PressBack();
        phone.WaitUntilIdle();
        EXPECT_FALSE(Root().menuController || Root().addressesController);
        EXPECT_EQ(Root().paths, QStringList());
    }
}

TEST(Basket, AStoredOneIsDroppedWhenDeclinedOrDamaged) {
    AppPhone phone;
    OpenKozbasi(phone);
    AddFood(phone, "Yayık Ayranı");
    const Basket left = *Root().basket;
    const QString whole = phone.device().settings.GetString(Basket::Setting);
    phone.Restart();
    phone.Tap("Vazgeç");
    phone.WaitForNo(RestoreOffer);
    EXPECT_FALSE(phone.device().settings.Has(Basket::Setting));

    // Half of the text is no longer valid JSON, whereas the second sample parses but holds a
    // number where a list belongs.
    for (const QString& damaged : {whole.left(whole.size() / 2), QString(R"({"basketItems": 7})")}) {
        left.Save(phone.device().settings);
        phone.device().settings.SetString(Basket::Setting, damaged);
        phone.Restart();
        // Leaves time for an offer to appear, since its absence right after the start would prove
        // little.
        phone.Wait(1);
        EXPECT_FALSE(phone.Sees(RestoreOffer));
        EXPECT_FALSE(phone.device().settings.Has(Basket::Setting));
    }
}

TEST(Basket, LongNamesAndLargeTotalsFitEveryScreen) {
    for (const AppSetup& setup : {AppSetup{.screen = {450, 800}, .topInset = 30}, AppSetup{.screen = {450, 1020}}}) {
        AppPhone phone(setup);
        AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
            restaurant["foods"][0]["name"] = "Meşe Kömüründe Pişmiş Zırh Kıymalı Adana Dürüm";
            restaurant["foods"][0]["price"] = 12345;
            restaurant["combos"][0]["name"] = "Baharatlı elma dilim patates ve köpüklü yayık ayranı";
        });
        Address address = HomeAddress();
        // The tag in the name must be printed as plain text; the receipt is expected to show it in
        // capitals.
        address.Fill("<b>Annemlerin yazlığı", "Şehit Öğretmen Ayşe Yılmaz Caddesi, Manolya Apartmanı No 148 D 27");
        phone.SignIn({.addresses = {address}});
        phone.Open();
        OpenMenu(phone, Kozbasi);
        AddFood(phone, "Adana Dürüm", {"Baharatlı", "Bir buçuk", "Ezme", "Haydari"});
        const QString screen = QString::number(setup.screen.height());

        phone.Tap("Sepetim");
        phone.Tap("ADANA DÜRÜM");
        phone.Locate("Düzenle");
        phone.Screenshot("basket_sheet_long_" + screen);
        // The first entry, the long food name with its price, is skipped. Extra choices that cost
        // something print with a plus and come before the free ones.
        EXPECT_EQ(PrintedLines(phone).mid(1),
                  QStringList({"> BAHARATLI ELMA DILIM PATATES VE \nKÖPÜKLÜ YAYIK AYRANI 65,00", "",
                               "+ BIR BUÇUK 80,00", "", "+ HAYDARI 35,00", "", "> ACISIZ 0.00", "", "> EZME 0.00"}));
        phone.Tap("Siparişi tamamla");
        phone.Locate("<B>ANNEMLERIN YAZLIĞI ADRESİNE");
        phone.Screenshot("receipt_long_" + screen);
        phone.ScrollTo("uzaksınız");
    }
}

} // namespace
