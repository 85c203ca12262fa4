/*
 * Drives the pickers for city, district and neighbourhood: how they stack, the ways to close them,
 * what happens when a list fails to load, and the correction of a saved address that no longer
 * fits. Most checks read Paths, the stack of open pickers from the lowest to the front one. The
 * guest tests start from the cities or from a picked place, the others from a signed-in customer
 * whose saved addresses decide whether a correction comes up.
 */
#include "app_support/basket_steps.h"
#include "app_support/place_steps.h"

#include <gtest/gtest.h>

namespace {

// A point on the front picker's sheet. Heights grow upwards, so a drag with a negative y pulls the
// sheet down.
constexpr Vector2 OnTheSheet{375, 1150};

QStringList Paths(AppPhone& phone) {
    // A picker that is still opening or closing would make the answer depend on the moment.
    phone.WaitUntilIdle();
    return Root().paths;
}

/// From the home page of a guest with an address.
void StackAllThree(AppPhone& phone) {
    for (const QString label : {"AddressButton", "İSTANBUL", "Kadıköy"})
        phone.Tap(label);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // wrong stack.
    ASSERT_EQ(Paths(phone), QStringList({"Cities", "Districts", "Neighbourhoods"}));
}

/// The drag alone would close the picker too.
void PressBackInMidDrag(AppPhone& phone) {
    phone.WaitUntilIdle();
    Input& input = phone.scene().input;
    Vector2 finger = OnTheSheet;
    input.Press(finger);
    // Twelve moves of 50 take the finger from 1150 to 600, with a frame after each; it is let go
    // at 550.
    for (; finger.y > OnTheSheet.y - 600; finger.y -= 50) {
        input.Move(finger);
        phone.Step();
    }
    // The key comes while the finger is still down, so the release after it must not close a
    // second picker.
    phone.PressBack();
    input.Release(finger);
    phone.Step();
}

// The home address with a neighbourhood that the lists do not have, which makes the app ask for a
// correction.
Address Outdated() {
    Address address = HomeAddress();
    address.code = "old1";
    address.name = "Yazlık";
    address.neighbourhoodCode = "eskiKoy";
    address.neighbourhoodName = "Eski Köy";
    return address;
}

TEST(Places, EachWayOfClosingTakesOnePickerAndTheBackdropTakesAll) {
    AppPhone phone;
    phone.Open();
    PickPlace(phone);
    phone.Tap("AddressButton");
    // The height of a tile at rest, compared below with its height after the pickers above have
    // closed.
    const Vector2 tile = phone.Locate("ANKARA");
    phone.Screenshot("places_cities");
    phone.PressBack();

    const std::function<void()> ways[] = {
        [&] { phone.PressBack(); },
        [&] { phone.Tap("Close"); },
        [&] { phone.Drag(OnTheSheet, {0, -600}); },
        [&] { phone.Flick(OnTheSheet, {0, -900}); },
        [&] { PressBackInMidDrag(phone); },
    };
    // Every way is used three times in a row and takes the stack from three pickers to none.
    for (const auto& close : ways) {
        StackAllThree(phone);
        close();
        EXPECT_EQ(Paths(phone), QStringList({"Cities", "Districts"}));
        close();
        EXPECT_NEAR(phone.Locate("ANKARA").y, tile.y, 1) << "the picker below is back in its place";
        close();
        EXPECT_EQ(Paths(phone), QStringList());
        EXPECT_TRUE(phone.Sees("Ne yesek?"));
    }

    StackAllThree(phone);
    EXPECT_GT(phone.Locate("Caferağa").y, phone.Locate("Göztepe").y) << "by name, not as stored";
    phone.Screenshot("places_stacked");
    // Half the 600 that closes a picker. The next drag is longer than that, but starts on a picker
    // that is not in front.
    phone.Drag(OnTheSheet, {0, -300});
    phone.Drag({375, phone.Locate("Grip").y + 32}, {0, -900});
    EXPECT_EQ(Paths(phone).size(), 3) << "neither a short drag nor one on the edge of a receded picker closes any";
    phone.TapAt({375, 1450});
    EXPECT_EQ(Paths(phone), QStringList());
    EXPECT_TRUE(phone.Sees("CAFERAĞA "));
}

TEST(Places, TheAddressButtonAsksAboutABasketAndRefusesDuringAnOrder) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    phone.Tap("Közbaşı Dürüm Evi");
    AddFood(phone, "Mercimek Çorbası");
    phone.PressBack();

    // The refusal has to come first: it keeps the basket, so the second round is asked again.
    for (const QString answer : {"Hayır", "Evet"}) {
        phone.Tap("AddressButton");
        phone.WaitForText("ADDRESS_CHANGE");
        phone.Tap(answer);
        phone.WaitUntilIdle();
        EXPECT_EQ(Root().hasBasket(), answer == "Hayır");
        EXPECT_EQ(bool(Root().addressesController), answer == "Evet");
    }
    phone.PressBack();

    phone.WaitUntilIdle();
    // Held before the order is placed, so that the order is still in progress when the button is
    // tapped.
    phone.backend->HoldKitchen();
    phone.PlaceOrder();
    phone.Tap("AddressButton");
    phone.WaitForText("ORDER_IN_PROGRESS_2");
    EXPECT_FALSE(Root().addressesController);
}

TEST(Places, APickerWhoseListFailsToLoadDoesNotOpen) {
    AppPhone phone;
    phone.Open();
    phone.backend.Inject("get cities/istanbul/districts", Mishap::Fail());
    phone.Tap("İSTANBUL");
    phone.Tap("Kadıköy");
    phone.WaitForText("HORRIBLY_WRONG");
    // A newcomer's cities are the first page and not a picker, so the districts stand alone.
    EXPECT_EQ(Paths(phone), QStringList{"Districts"});

    phone.backend.Mend();
    phone.Tap("Kadıköy");
    phone.Tap("Göztepe");
    phone.WaitFor("GÖZTEPE ");
}

TEST(Places, ACorrectionCannotBeLeftAndMendsTheAddress) {
    AppPhone phone;
    const QString user = phone.SignIn({.addresses = {Outdated()}});
    phone.Launch();
    phone.Locate("Beşiktaş");
    EXPECT_TRUE(phone.Sees("YAZLIK adresinizdeki KADIKÖY/ESKİ KÖY"));
    EXPECT_FALSE(phone.Sees("Close"));
    phone.Screenshot("places_correction");

    // None of these three may close the correction. The district tapped next opens a second picker
    // over it, which a flick does not close either, though the back key does.
    phone.PressBack();
    phone.Flick(OnTheSheet, {0, -900});
    phone.TapAt({375, 1450});
    phone.Tap("Kadıköy");
    phone.Flick(OnTheSheet, {0, -900});
    EXPECT_EQ(Paths(phone).size(), 2);
    phone.PressBack();
    phone.Tap("Beşiktaş");
    phone.Tap("Bebek");

    phone.Locate("Tencere Ev Yemekleri");
    const codec::Json addresses = phone.backend->Document("users/" + user)->at("addresses");
    // The correction changes the address in place: still one entry, with its old name and the new
    // district and neighbourhood.
    ASSERT_EQ(addresses.size(), 1U);
    EXPECT_EQ(addresses[0]["name"], "Yazlık");
    EXPECT_EQ(addresses[0]["districtName"], "Beşiktaş");
    EXPECT_EQ(addresses[0]["neighbourhoodCode"], "bebek");
}

TEST(Places, ACorrectionBehindTheAnnouncementsIsLeftToTheUserOnceTheyClose) {
    AppPhone phone;
    phone.SignIn({.addresses = {Outdated()}, .hasSeenAnnouncements = false});
    phone.Launch();
    phone.Tap("Sonraki");
    phone.Tap("Kapat");
    phone.WaitForNo("Duyurular");
    phone.Locate("Beşiktaş");
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees("Loader")) << "over the pickers";
    phone.Tap("Beşiktaş");
    phone.Tap("Bebek");
    phone.Locate("Tencere Ev Yemekleri");
}

TEST(Places, TheAppTakesTapsAgainAfterACorrectionDuringASwitch) {
    AppPhone phone;
    // The valid address comes first, so the app opens normally and the correction starts with the
    // switch.
    phone.SignIn({.addresses = {WorkAddress(), Outdated()}});
    phone.Open();
    phone.Tap("AddressButton");
    phone.Tap("Yazlık");
    phone.Tap("Kadıköy");
    phone.Tap("Göztepe");

    // A menu that opens proves that the switch has given up its lock on input.
    phone.Tap("Közbaşı Dürüm Evi");
    phone.WaitFor("Mercimek Çorbası");
}

} // namespace
