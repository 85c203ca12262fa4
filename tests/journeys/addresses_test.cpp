/*
 * Plays through the delivery addresses: naming the first one at checkout, adding more, switching
 * between them, and what happens when a write or a load fails. The tests act through AppPhone and
 * then compare three things: what the screen shows, what the app holds in Root(), and what the
 * backend has stored, read by StoredUser. Failures come from mishaps injected into single calls or
 * from a small disk under the backend's folder that is filled and freed again. Where a failure is
 * involved, a restart or a second try often follows, to show that app and backend agree again.
 */
#include "app/backend_fault.h"
#include "app_support/basket_steps.h"
#include "app_support/form_steps.h"
#include "app_support/place_steps.h"
#include "local_backend/paths.h"
#include "support/film.h"
#include "support/sight.h"
#include "support/small_disk.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";
const QString Tencere = "Tencere Ev Yemekleri";

// Reads the backend's own document rather than the app's copy, so a change that never got beyond
// the app shows up as a difference. Someone must be signed in and their document must exist.
User StoredUser(AppPhone& phone) {
    const QString path = local_backend::UserPath(Firebase().firebaseUser->code);
    return codec::FromJson<User>(phone.backend->Document(path).value()).value();
}

/// Another address in the neighbourhood of "Ev".
Address NextDoor(const QString& code, const QString& name) {
    // Everything but the code and the name is the home address's, the neighbourhood included. The
    // code has to be a new one, since the active address is remembered by its code.
    Address address = HomeAddress();
    address.code = code;
    address.name = name;
    return address;
}

/// Signs in a user whose only address has neither a name nor details, and opens the app.
void OpenWithAnUnnamedAddress(AppPhone& phone) {
    // Without a name and details the address does not count as full, and checkout then brings up
    // the address form instead of going on.
    Address unnamed = HomeAddress();
    unnamed.Fill({}, {});
    phone.SignIn({.addresses = {unnamed}});
    phone.Open();
}

// Starts from the list of restaurants and ends wherever checkout leads, which for an address
// without a name is its form.
void BeginCheckout(AppPhone& phone, const QString& restaurant, const QString& food) {
    phone.Tap(restaurant);
    AddFood(phone, food);
    Checkout(phone);
}

// Works only without a basket and without an order in progress: with a basket the button asks a
// question first, and with an order it refuses. Waiting until the app is idle lets the caller
// count requests or look at the restaurants straight away.
void SwitchTo(AppPhone& phone, const QString& name) {
    phone.Tap("AddressButton");
    phone.Tap(name);
    phone.WaitUntilIdle();
}

TEST(Addresses, TheFormAndItsTextRiseOverTheMenuWithOneCloseButtonAtATime) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        OpenWithAnUnnamedAddress(phone);
        phone.Tap(Kozbasi);
        AddFood(phone, "Adana Dürüm");
        phone.Tap("Sepetim");
        phone.Touch("Siparişi tamamla");
        // Looks at the scene rather than the picture, at each frame of the film, so that two close
        // buttons are caught even if they overlap for a moment.
        const auto oneClose = [&](const QImage&) { return TwoCloseButtons(phone.scene()); };
        const auto still = [] { return !InteractibilityController::IsLocked(); };
        // The form has arrived when it is visible and input is no longer locked; its field alone
        // could be seen while the form is still rising.
        const auto form = [&] { return still() && phone.Sees("AddressName"); };
        const QString size = SizeName(screen);
        EXPECT_EQ(Film(phone, "address_form_rising_" + size, oneClose, form, 5), QStringList());
        // Stops the round here if the form is missing, as the next touch needs it.
        ASSERT_TRUE(form());

        phone.Touch("Açık adres");
        const auto text = [&] { return still() && phone.Sees("Tamam"); };
        EXPECT_EQ(Film(phone, "address_text_rising_" + size, oneClose, text, 5), QStringList());
        EXPECT_TRUE(text());
    }
}

TEST(Addresses, TheFirstIsNamedBeforeTheFirstOrder) {
    AppPhone phone;
    OpenWithAnUnnamedAddress(phone);
    BeginCheckout(phone, Kozbasi, "Adana Dürüm");
    phone.Fill("AddressName", "iş yeri");
    phone.Screenshot("address_first");
    phone.Tap("Kaydet"); // not ticked
    phone.Wait(1);
    // An unticked form does not get as far as checking its boxes. Once it is ticked, the missing
    // details bring up the message.
    EXPECT_FALSE(phone.Sees(AppStrings::Get("FILL_ALL_BOXES")));
    phone.Tap("onaylıyorum");
    phone.Tap("Kaydet");
    phone.WaitForText("FILL_ALL_BOXES");
    phone.Tap("onaylıyorum");

    // Fails a single commit. The form has to keep what was typed and the app's address must stay
    // unfilled, so that the next tap on "Kaydet" can succeed with the same text.
    phone.backend.Inject("commit users", Mishap::Fail(), 1);
    NameAddress(phone, " iş yeri ", "Lale Sok. <b>4</b>");
    phone.WaitForText("OOPS_ERROR");
    phone.Screenshot("address_filled");
    EXPECT_TRUE(phone.Sees("Lale Sok. <b>4</b>"));
    EXPECT_FALSE(Root().activeAddress()->isFull());

    phone.Tap("Kaydet");
    phone.Locate("Sepetim");
    const Address stored = StoredUser(phone).addresses.value(0);
    // The outer spaces are gone and the capitals follow Turkish rules, "i" becoming "İ". The
    // details are stored as typed, with their angle brackets, and are shown as plain text.
    EXPECT_EQ(stored.name, "İş Yeri");
    EXPECT_EQ(stored.details, "Lale Sok. <b>4</b>");
    phone.PressBack();
    phone.Locate("İŞ YERİ ");
}

TEST(Addresses, AFurtherOneIsAddedListedAndNamed) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    phone.Tap("AddressButton");
    phone.Tap("Adres ekle");
    PickPlace(phone, "Bebek", "Beşiktaş");
    phone.Tap("BEBEK ");
    phone.Locate(AppStrings::Get("NEW_ADDRESS"));
    EXPECT_TRUE(phone.Sees("Beşiktaş, Bebek, İSTANBUL"));
    phone.Screenshot("addresses");
    phone.Tap("Close");

    // The new address was picked without a name, so this checkout asks for one, although the first
    // address has its own.
    BeginCheckout(phone, Tencere, "Kuru Fasulye");
    phone.Locate("Yeni adresin");
    phone.Screenshot("address_more");
    // Closing the form must not lose the order: the same basket can be checked out again, and this
    // time the address gets its name.
    phone.Tap("Close"); // the basket comes back
    phone.Tap("Siparişi tamamla");
    NameAddress(phone, "ofis", "Sahil Cad. 12");
    phone.Tap("Siparişi tamamla");
    phone.Locate("OFIS ADRESİNE");
    const User stored = StoredUser(phone);
    EXPECT_EQ(stored.addresses.size(), 2);
    EXPECT_EQ(stored.activeAddress()->name, "Ofis");
}

TEST(Addresses, KeepEveryKeyTypedWhileTheTextOpens) {
    const QString typed = "Sahil Cad. No 12 Daire 3";
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        OpenWithAnUnnamedAddress(phone);
        BeginCheckout(phone, Kozbasi, "Adana Dürüm");
        phone.Touch("Açık adres");
        // Null while something other than an input field has the focus, as before the text has
        // opened.
        const auto field = [&] { return dynamic_cast<const InputField*>(phone.scene().input.focus().get()); };
        int sent = 0;
        const auto keys = [&](const QImage&) {
            // Compares before the next key is sent: after three keys the field must hold "Sah".
            // Keys sent before the field has the focus are not judged at once, but they must all
            // be there when it does.
            const QString fault = field() && field()->text() != typed.left(sent)
                                      ? QString("%1 of %2 keys kept").arg(field()->text().size()).arg(sent)
                                      : QString();
            // One key a frame, so that the 24 keys are spread over the opening and some fall in
            // the midst of it.
            if (sent < typed.size())
                phone.TypeAtOnce(typed.at(sent++).unicode());
            return fault;
        };
        EXPECT_EQ(Film(phone, "address_typing_" + SizeName(screen), keys, 1.5), QStringList());
        ASSERT_TRUE(field());
        EXPECT_EQ(field()->text(), typed);
        phone.Tap("Tamam");
        phone.WaitFor(typed);
    }
}

TEST(Addresses, OnlyAnotherNeighbourhoodReloadsTheRestaurants) {
    AppPhone phone;
    Address retired = NextDoor("old1", "Eski");
    // An address that is no longer active stays in the user's document but must not be listed.
    retired.isActive = false;
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress(), retired, NextDoor("next1", "Çatı")}});
    phone.Open();
    phone.Tap("AddressButton");
    EXPECT_GT(phone.Locate("Çatı").y, phone.Locate("Ev").y);
    EXPECT_FALSE(phone.Sees("Eski"));
    phone.Tap("Ev");
    phone.Locate(Kozbasi);
    // Picking the address that is active already writes nothing. The pattern ends at the user's
    // own document, so that commits to what lies below it are not counted.
    EXPECT_EQ(phone.backend.Sent("commit users/[^/]*$").size(), 0);

    // The count is taken before the switch to an address in the same neighbourhood, which must
    // leave it as it is.
    const auto loads = phone.backend.Sent("get neighbourhoods").size();
    SwitchTo(phone, "Çatı");
    EXPECT_TRUE(phone.Sees("ÇATI ") && phone.Sees(Kozbasi));
    EXPECT_EQ(phone.backend.Sent("get neighbourhoods").size(), loads);

    SwitchTo(phone, "İş");
    EXPECT_TRUE(phone.Sees("İŞ ") && phone.Sees(Tencere));
    EXPECT_FALSE(phone.Sees(Kozbasi));
    EXPECT_EQ(StoredUser(phone).activeAddressCode, "work1");
}

TEST(Addresses, ABasketAsksFirstAndAnOrderInProgressForbidsASwitch) {
    AppPhone phone;
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
    // Keeps the order at the end of the test in progress, which is what forbids the switch.
    phone.backend->HoldKitchen();
    phone.Open();
    phone.Tap(Kozbasi);
    AddFood(phone, "Adana Dürüm");
    phone.PressBack();
    phone.Tap("AddressButton");
    phone.Tap("Hayır");
    phone.Locate(Kozbasi);
    EXPECT_TRUE(Root().hasBasket());

    phone.Tap("AddressButton");
    phone.Tap("Evet");
    phone.Tap("İş");
    phone.Locate("İŞ ");
    // The basket must be gone from the device's settings as well as from the app.
    EXPECT_FALSE(Root().hasBasket() || Basket::Stored(phone.device().settings));

    phone.PlaceOrder(small::Tencere, {small::KuruFasulye});
    phone.Tap("AddressButton");
    phone.WaitForText("ORDER_IN_PROGRESS_2");
    EXPECT_FALSE(phone.Sees("Adreslerim"));
}

TEST(Addresses, AFailedWriteKeepsTheAddressAndAFailedLoadIsRetried) {
    AppPhone phone;
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
    phone.Open();
    phone.backend.Inject("commit users", Mishap::Fail(), 1);
    // The commit fails, so the old address and its restaurants stay in place.
    SwitchTo(phone, "İş");
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    EXPECT_TRUE(phone.Sees("EV ") && phone.Sees(Kozbasi));

    // Here the commit goes through and the load after it fails. The old restaurants must go all
    // the same, and picking the address once more loads the right ones.
    phone.backend.Inject("get neighbourhoods", Mishap::Fail(), 1);
    SwitchTo(phone, "İş");
    phone.Tap(AppStrings::Get("HORRIBLY_WRONG"));
    EXPECT_FALSE(phone.Sees(Kozbasi)) << "it does not deliver there";
    SwitchTo(phone, "İş");
    phone.Locate(Tencere);
}

TEST(Addresses, ANeighbourhoodThatTheBackendCannotStoreIsNotSwitchedToAndSaysSo) {
    // Declared before the phone, and so destroyed after it: the backend's folder lies on this
    // disk.
    SmallDisk disk(16 * 1024 * 1024);
    AppPhone phone({.backendFolder = disk.path()});
    phone.SignIn();
    phone.Open();
    phone.Tap(Kozbasi);
    AddFood(phone, "Adana Dürüm");
    phone.PressBack();

    // Filled only now, since signing in and opening the app need a backend that can store.
    disk.Fill();
    phone.Tap("AddressButton");
    phone.Tap("Evet");
    phone.Tap("Adres ekle");
    for (const QString place : {"İSTANBUL", "Kadıköy", "Göztepe"})
        phone.Tap(place);
    phone.WaitForText("ADDRESS_NOT_SAVED");
    phone.Wait(0.5);
    phone.Screenshot("address_not_saved");
    EXPECT_EQ(Root().user->activeAddressCode, HomeAddress().code);
    EXPECT_EQ(Root().addresses().size(), 1);
    EXPECT_TRUE(phone.Sees("Göztepe")) << "the picker stays, to try again";

    // Room is made before the restart, so that what is missing afterwards is missing because it
    // was never stored, not because the disk is still full.
    disk.Free();
    phone.Restart();
    phone.Locate("EV ");
    EXPECT_EQ(Root().user->activeAddressCode, HomeAddress().code);
    EXPECT_EQ(StoredUser(phone).addresses.size(), 1);
}

TEST(Addresses, AnAddressWhoseWriteHasAnUnknownOutcomeIsReadBackAndToldAsItIs) {
    // The commit refused, or broken before the backend has it or after; then perhaps the reading back fails too.
    struct Case {
        // The toast is null where the app is to find the new address on reading back and take it
        // over without a word. In the "unknown" case the backend has the address but the app
        // cannot learn of it, so it keeps the old one and says that the outcome is unknown.
        const char* name;
        Mishap commit;
        bool isReadBackLost;
        bool isStored; // by the backend
        const char* toast;
    };
    const Case cases[] = {
        {"refused", Mishap::Fail(503), false, false, "ADDRESS_NOT_SAVED"},
        {"broken", Mishap::Fail(0), false, false, "ADDRESS_NOT_SAVED"},
        {"garbled", Mishap::Garble(), false, true, nullptr},
        {"lost", Mishap::DropReply(), false, true, nullptr},
        {"unknown", Mishap::DropReply(), true, true, "ADDRESS_UNKNOWN"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        AppPhone phone;
        phone.SignIn();
        phone.Open();
        // Injected after the app has opened, so that its first loads are not hit.
        phone.backend.Inject("commit users", one.commit, 1);
        // Given no count, unlike the commit's mishap; Mend clears it before the restart, which has
        // to read the user again.
        if (one.isReadBackLost)
            phone.backend.Inject("get users/[^/]+$", Mishap::Fail(0));
        phone.Tap("AddressButton");
        phone.Tap("Adres ekle");
        for (const QString place : {"İSTANBUL", "Kadıköy", "Göztepe"})
            phone.Tap(place);
        if (one.toast) {
            phone.WaitForText(one.toast);
            phone.Wait(0.5);
            phone.Screenshot(QString("address_outcome_") + one.name);
            EXPECT_EQ(Root().user->activeAddressCode, HomeAddress().code);
        } else {
            phone.WaitUntilIdle();
            EXPECT_NE(Root().user->activeAddressCode, HomeAddress().code);
            EXPECT_FALSE(phone.Sees(AppStrings::Get("ADDRESS_NOT_SAVED")));
        }
        // Checks the case itself: the backend has a new active address exactly when the table says
        // that the commit was stored.
        EXPECT_EQ(StoredUser(phone).activeAddressCode != HomeAddress().code, one.isStored);

        phone.backend.Mend();
        phone.Restart();
        phone.WaitUntilIdle();
        EXPECT_EQ(Root().user->activeAddressCode, StoredUser(phone).activeAddressCode) << "after a restart as before";
    }
}

TEST(Addresses, ABackendWhoseDiskFillsSaysSoAndNamesItsFolder) {
    SmallDisk disk(16 * 1024 * 1024);
    AppPhone phone({.backendFolder = disk.path()});
    // A function rather than a finished text, because the fault that it reads from the backend
    // comes about only once the disk is full.
    phone.unstoredFault = [&] { return UnstoredNotice(phone.backend->lastFault(), disk.path()); };
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
    phone.Open();
    disk.Fill();
    SwitchTo(phone, "İş");
    // The message has a "%" where the folder goes.
    phone.WaitFor(AppStrings::Get("DISK_FULL").replace('%', disk.path()));
    phone.Wait(0.5);
    phone.Screenshot("backend_disk_full");
    EXPECT_TRUE(phone.Sees("EV "));

    disk.Free();
    SwitchTo(phone, "İş");
    phone.Locate("İŞ ");
}

TEST(Addresses, EachHasItsOwnOrdersEvenWhenTheyCannotBeLoaded) {
    AppPhone phone;
    phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
    phone.Open();
    const QString order = phone.PlaceOrder();
    // An order in progress would forbid the switch below; a cancelled one does not, and is still
    // listed.
    phone.backend->MoveOrder(order, local_backend::OrderStatus::CANCELLED_BY_USER);
    phone.Restart();
    phone.Tap("Siparişler");
    phone.Locate(order);

    phone.backend.Inject("get users/.*/orders", Mishap::Fail(), 1);
    SwitchTo(phone, "İş");
    phone.Tap(AppStrings::Get("HORRIBLY_WRONG"));
    // The failed load must not leave the other address's order on the screen, as if it belonged to
    // this one.
    EXPECT_FALSE(phone.Sees(order));
    SwitchTo(phone, "Ev");
    phone.Locate(order);
}

TEST(Addresses, ASwitchToARetiredNeighbourhoodGoesThroughACorrection) {
    AppPhone phone;
    Address moved = NextDoor("moved1", "Yazlık");
    // Points the address at a neighbourhood that the backend does not have, while the address
    // keeps its own code and name.
    moved.Update(small::Kadikoy, "Kadıköy", "gone", "Eski Mahalle");
    phone.SignIn({.addresses = {HomeAddress(), moved}});
    phone.Open();
    SwitchTo(phone, "Yazlık");
    phone.PressBack(); // there is no way out but to pick
    phone.Tap("Beşiktaş");
    phone.Tap("Bebek");
    phone.Locate("YAZLIK ");
    phone.Locate(Tencere);
    const User stored = StoredUser(phone);
    // The correction changes the neighbourhood of the same address instead of adding another: its
    // code is still "moved1".
    EXPECT_EQ(stored.activeAddressCode, "moved1");
    EXPECT_EQ(stored.activeAddress()->neighbourhoodCode, small::Bebek);
}

TEST(Addresses, ALongListScrolls) {
    AppPhone phone({.screen = {450, 800}, .topInset = 30});
    Customer customer;
    // Eight long names on a small screen, so that the last has to be scrolled to; its stored code,
    // "more8", shows that the tap met the right row.
    for (int i = 1; i <= 8; ++i)
        customer.addresses << NextDoor(QString("more%1").arg(i),
                                       QString("Kayınvalidemin Yazlığı Ve Bahçesi Ve Kümesi %1").arg(i));
    phone.SignIn(customer);
    phone.Open();
    phone.Tap("AddressButton");
    phone.ScrollTo("Kümesi 8");
    phone.Screenshot("addresses_long");
    phone.Tap("Kümesi 8");
    phone.WaitUntilIdle();
    EXPECT_EQ(StoredUser(phone).activeAddressCode, "more8");
}

} // namespace
