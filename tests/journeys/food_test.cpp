/*
 * Opens a food as a signed-in customer, taps its options, and checks which basket lines come out,
 * what is refused and how the sheet looks on several screens. OpenFood leads to the sheet, Choose
 * taps options in the order given, Submit presses the button and waits, and the tests then read
 * Root().basketItems(). Choices reduces a line to a text without its own code, so that two lines
 * can be compared by what was chosen. The layout tests change the restaurant's data before the app
 * opens, and then measure what stands on the screen.
 */
#include "app_support/basket_steps.h"
#include "app_support/look_steps.h"
#include "app_support/menu_steps.h"
#include "screens/food/option_controllers.h"
#include "support/film.h"
#include "support/sight.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";

void OpenFood(AppPhone& phone, const QString& food) {
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, Kozbasi);
    phone.Tap(food);
    phone.Locate("Sepete ekle");
}

void Choose(AppPhone& phone, const QStringList& options) {
    // The options are tapped strictly in order, and a name may come twice: the second tap clears
    // the option if it can be cleared.
    for (const QString& option : options) {
        phone.ScrollTo(option);
        phone.Tap(option);
    }
}

void Submit(AppPhone& phone, const QString& button = "Sepete ekle") {
    phone.Tap(button);
    // The basket is read right after this, so the adding has to be over first.
    phone.WaitUntilIdle();
}

/// A line without its own code.
QString Choices(const BasketItem& line) {
    // The parts have fixed places and an empty one still gets its separator, so a code that moves
    // from the removed to the added ingredients changes the text.
    return QStringList{line.foodCode, line.removedIngredientCodes.join(','), line.addedIngredientCodes.join(','),
                       line.comboCode, line.customCodes.join(',')}
        .join(" | ");
}

TEST(Food, EveryKindOfOptionAndTheCountReachTheBasket) {
    AppPhone phone;
    OpenFood(phone, "Adana Dürüm");
    EXPECT_TRUE(phone.Sees("Meşe kömüründe pişer."));
    // The onion is tapped once and so removed, the tomato twice and so kept. The second combo
    // takes the place of the first.
    Choose(phone, {"Soğan", "Domates", "Domates", "Kaşar", "Patates + şalgam", "Patates + ayran"});
    phone.Screenshot("food");
    // The second tap on Acılı does not clear it, because this group must have a choice. Bir buçuk
    // takes the place of Duble, while Ezme and Haydari can stand side by side.
    Choose(phone, {"Acılı", "Acılı", "Duble", "Bir buçuk", "Ezme", "Haydari"});
    // The count starts at 1 and cannot go lower, so the first Decrease does nothing. Three steps
    // up give 4, and one down gives 3.
    for (const char* button : {"Decrease", "Increase", "Increase", "Increase", "Decrease"})
        phone.Tap(button);
    phone.Wait(0.3);
    phone.Screenshot("food_end");
    Submit(phone);

    const BasketItem expected(small::AdanaDurum, {small::Sogan}, {small::Kasar}, small::PatatesAyran,
                              {CustomCode(small::Acili, small::AciSeviyesi),
                               CustomCode(small::BirBucuk, small::Porsiyon), CustomCode("yaninaEzme", small::Yanina),
                               CustomCode(small::Haydari, small::Yanina)});
    const QList<BasketItem> lines = Root().basketItems();
    // A count of 3 becomes three lines of one each, not one line with a quantity.
    ASSERT_EQ(lines.size(), 3);
    for (const BasketItem& line : lines)
        EXPECT_EQ(Choices(line), Choices(expected));
    // removeDuplicates returns how many entries it took out, so 0 means that each line has a code
    // of its own.
    EXPECT_EQ(CodesOf(lines).removeDuplicates(), 0);
    phone.WaitFor("1170,00₺"); // 3 × (185 + 25 + 65 + 80 + 35)
}

TEST(Food, OnlyAForcedChoiceAndAFixedIngredientCannotBeCleared) {
    AppPhone phone;
    OpenFood(phone, "Adana Dürüm");
    phone.Tap("Lavaş");
    phone.WaitForText("NOT_REMOVABLE");
    // Taps the toast away before the options are used.
    phone.Tap(AppStrings::Get("NOT_REMOVABLE"));
    // The doubled names are chosen and cleared again. Acısız is tapped once, so it alone must be
    // left in the basket line.
    Choose(phone, {"Kaşar", "Kaşar", "Patates + ayran", "Patates + ayran", "Acısız", "Duble", "Duble", "Ezme", "Ezme"});
    Submit(phone);
    ASSERT_EQ(Root().basketItems().size(), 1);
    EXPECT_EQ(Choices(Root().basketItems()[0]),
              Choices({small::AdanaDurum, {}, {}, {}, {CustomCode(small::Acisiz, small::AciSeviyesi)}}));
}

TEST(Food, AnEditedLineComesBackWithItsChoicesAndIsReplaced) {
    AppPhone phone;
    OpenFood(phone, "Adana Dürüm");
    Choose(phone, {"Soğan", "Kaşar", "Patates + ayran", "Acılı"});
    phone.Tap("Increase");
    Submit(phone);
    const BasketItem first = Root().basketItems().value(0);
    // A copy, changed further down into what the edited line should become.
    BasketItem second = Root().basketItems().value(1);

    phone.Tap("Sepetim");
    // Both lines have the same name. Index 1 is the second of them.
    phone.Tap("ADANA DÜRÜM", 1);
    phone.Tap("Düzenle");
    // The line comes back with its cheese already chosen, so one tap takes it off.
    Choose(phone, {"Kaşar"});
    // An edit replaces a single line, so there is no count to set.
    EXPECT_FALSE(phone.Sees("Increase"));
    phone.Screenshot("food_edit");
    Submit(phone, AppStrings::Get("UPDATE"));

    second.addedIngredientCodes.clear();
    ASSERT_EQ(Root().basketItems().size(), 2);
    EXPECT_EQ(Root().basketItems()[0], first);
    // The first line must be untouched down to its code. The edited one is compared without its
    // code, so it may have been given a new one.
    EXPECT_EQ(Choices(Root().basketItems()[1]), Choices(second));
}

TEST(Food, AShortOneHasAShortSheetAndClosesAloneWithoutAdding) {
    AppPhone phone;
    OpenFood(phone, "Yayık Ayranı");
    phone.Screenshot("food_plain");
    // Heights are counted from the bottom, so a heading below 350 means a short sheet.
    EXPECT_LT(phone.Locate("YAYIK AYRANI").y, 350);
    for (const char* section : {"İÇİNDEKİLER", "EKSTRALAR", "MENÜ YAP"})
        EXPECT_FALSE(phone.Sees(section)) << section;

    const std::function<void()> ways[] = {
        [&] { phone.Tap("Close"); },
        [&] { phone.PressBack(); },
        [&] { phone.TapAt({375, 900}); },
        [&] { phone.Drag(phone.Locate("Handle"), {0, -200}); },
        [&] { phone.Flick(phone.Locate("Handle"), {0, -900}); },
    };
    // The sheet is open when each round begins. Opening the food again at the end proves that it
    // had closed, and readies it for the next way.
    for (const auto& close : ways) {
        close();
        phone.Tap("Yayık Ayranı");
        phone.Locate("Sepete ekle");
    }
    EXPECT_FALSE(Root().hasBasket());
}

TEST(Food, AsksBeforeItEmptiesAnotherRestaurantsBasketAndWaitsForACurrentOrder) {
    AppPhone phone;
    OpenFood(phone, "Yayık Ayranı");
    Submit(phone);
    phone.PressBack();
    OpenMenu(phone, "Fırıncı Nuri Usta");
    phone.Tap("Kuşbaşılı Pide");
    Submit(phone);
    // No keeps the old basket and leaves the sheet open, so the same food can be submitted again
    // two lines later.
    phone.Tap("Hayır");
    EXPECT_EQ(Root().basket->restaurantCode, small::Kozbasi);
    Submit(phone);
    phone.Tap("Evet");
    phone.WaitFor("Sepetim");
    EXPECT_EQ(Root().basket->restaurantCode, small::Nuri);
    ASSERT_EQ(Root().basketItems().size(), 1);
    EXPECT_EQ(Root().basketItems()[0].foodCode, small::Pide);

    // Keeps the order placed next from being finished before another food is tried.
    phone.backend->HoldKitchen();
    phone.PlaceOrder();
    phone.Tap("Lahmacun");
    Submit(phone);
    phone.WaitForText("ORDER_IN_PROGRESS_1");
    EXPECT_EQ(Root().basketItems().size(), 1);
}

TEST(Food, WrappedIngredientsReadAsTheLinesOfOneText) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
            // Two long names among the ingredients force the row of pills to wrap.
            for (const int index : {0, 3})
                restaurant["ingredients"][index]["name"] =
                    "Taş fırında közlenmiş " + restaurant["ingredients"][index]["name"].get<std::string>();
        });
        OpenFood(phone, "Adana Dürüm");
        phone.Screenshot(QString("food_ingredients_%1x%2").arg(screen.width()).arg(screen.height()));

        // Pills on the same line share a rounded top, and emplace keeps the first of them, so the
        // map holds one box for each line in order from the top.
        std::map<double, QRectF> lines; // by their tops
        for (const Sighting& sighting : Survey(phone.scene()))
            if (const auto pill = sighting.object->GetInParents<IncludedIngredientController>();
                pill && sighting.object == &pill->name->object())
                lines.emplace(std::round(sighting.box.top()), sighting.box);
        // With a single line there would be no gap to measure, and the loop below would pass
        // without checking anything.
        ASSERT_GE(lines.size(), 2u) << screen.height();
        for (auto line = lines.begin(); std::next(line) != lines.end(); ++line) {
            const QRectF& above = line->second;
            EXPECT_LT(std::next(line)->second.top() - above.bottom(), above.height() / 2) << screen.height();
        }
    }
}

TEST(Food, TheBottomBarCutsNoOptionStraight) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        OpenFood(phone, "Adana Dürüm");
        const auto cut = [&](const QImage& frame) {
            const QString faults = PaperCut(phone, frame, "Options");
            // Faults at other edges are left out, since this test is about the edge where the bar
            // lies.
            return faults.contains("bottom") ? faults : QString();
        };
        const Vector2 middle = phone.Locate("İÇİNDEKİLER");
        EXPECT_EQ(FilmDrag(phone, "food_scrolling_" + SizeName(screen), middle, {0, 500}, cut), QStringList());
        phone.Screenshot("food_scrolled_" + SizeName(screen));
    }
}

TEST(Food, LongNamesWrapAndInactiveOptionsAreLeftOut) {
    for (const AppSetup& setup : {AppSetup{.screen = {450, 800}, .topInset = 40}, AppSetup{.screen = {450, 1020}}}) {
        AppPhone phone(setup);
        AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
            const std::string longName = "Odun ateşinde ağır ağır pişmiş, bol tereyağlı ve çifte kavrulmuş ";
            const auto lengthen = [&](codec::Json& record) {
                record["name"] = longName + record["name"].get<std::string>();
            };
            for (codec::Json* record : {&restaurant["foods"][0], &restaurant["foods"][1], &restaurant["ingredients"][0],
                                        &restaurant["ingredients"][3], &restaurant["customGroups"][0]})
                lengthen(*record);
            // A price with four figures and a fraction takes the most room beside a long name.
            restaurant["foods"][0]["price"] = 1285.5;
            restaurant["ingredients"][1]["isActive"] = false;
            restaurant["ingredients"][2]["isRemovable"] = false;
            for (codec::Json& combo : restaurant["combos"])
                combo["isActive"] = false;
            // With the first element off, the group that must have a choice falls to the next one:
            // Acılı is expected as chosen below although nobody taps it.
            restaurant["customGroups"][0]["elements"][0]["isActive"] = false;
            restaurant["customGroups"][1]["isActive"] = false;
            // The group itself stays active and only its elements are off. Its heading, YANINA,
            // must then go as well.
            for (codec::Json& element : restaurant["customGroups"][2]["elements"])
                element["isActive"] = false;
        });
        phone.SignIn();
        phone.Open();
        OpenMenu(phone, Kozbasi);
        phone.Wait(1.5);
        const QString size = QString::number(setup.screen.height());
        phone.Screenshot("menu_long_" + size);
        phone.Tap("Adana Dürüm");
        phone.Locate("Sepete ekle");
        phone.Screenshot("food_long_" + size);

        QStringList offered;
        for (const Ref<OptionController>& row : phone.root().GetAllInChildren<OptionController>())
            offered << row->code() + (row->isChosen() ? " chosen" : "");
        // The list is compared in order and with the marks of what is chosen, so an option too
        // many, one missing or one chosen by mistake shows up.
        EXPECT_EQ(offered, (QStringList{small::Sogan, "maydanoz", "domates", small::Lavas, small::Kasar,
                                        CustomCode(small::Acili, small::AciSeviyesi) + " chosen"}));
        // A smaller y is lower on the screen: the long name before it pushes Maydanoz onto a later
        // line.
        EXPECT_LT(phone.Locate("Maydanoz").y, phone.Locate("Soğan").y);
        EXPECT_EQ(phone.VisibleTexts().count("·"), 2);
        EXPECT_FALSE(phone.Sees("YANINA"));
    }
}

} // namespace
