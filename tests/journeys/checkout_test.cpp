/*
 * Takes a basket from its receipt to an order and checks three places: the screen, Root() and the
 * order held by the local backend. The app refuses some orders itself, without a call; others are
 * refused by the backend, and some calls are made to fail or to lose their reply. In the tests
 * shown, an order carries the code of its basket, so the code is read before sending, as a
 * successful order clears the basket. Limits and stars must follow the total as printed, even
 * where float sums are slightly off.
 */
#include "app_support/basket_steps.h"
#include "app_support/form_steps.h"
#include "app_support/look_steps.h"
#include "app_support/menu_steps.h"
#include "app_support/place_steps.h"
#include "local_backend/paths.h"
#include "local_backend/qr_picture.h"
#include "support/film.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";

/// Opens the app, and ends on the receipt for 217,50₺. Gives the basket's code.
QString ReachReceipt(AppPhone& phone) {
    // The kitchen is held so that the order's status changes when a test calls MoveOrder. The user
    // must be signed in already, because adding food asks for an account.
    phone.backend->HoldKitchen();
    phone.Open();
    OpenMenu(phone, Kozbasi);
    AddFood(phone, "Adana Dürüm");
    AddFood(phone, "Yayık Ayranı");
    Checkout(phone);
    // Handed back because the basket is gone after a successful order, while the code still finds
    // that order at the backend.
    return Root().basket->code;
}

void Pay(AppPhone& phone, const QString& method) {
    phone.ScrollTo(method);
    phone.Tap(method);
}

// Checks the state after a successful order: the basket is gone from memory and from the settings,
// and a status set at the backend reaches the screen. Needs a held kitchen.
void ExpectFollowed(AppPhone& phone, const QString& orderCode) {
    phone.Locate("Siparişlerim");
    EXPECT_FALSE(Root().basket);
    EXPECT_FALSE(Basket::Stored(phone.device().settings));
    phone.backend->MoveOrder(orderCode, local_backend::OrderStatus::PREPARING);
    phone.WaitForText("PREPARING");
}

TEST(Checkout, FromAFirstStartToASentOrder) {
    AppPhone phone;
    phone.backend->HoldKitchen();
    phone.Open();
    PickPlace(phone);
    OpenMenu(phone, Kozbasi);
    // Choosing food without an account leads to registration, which RegisterAndVerify completes.
    phone.Tap("Adana Dürüm");
    RegisterAndVerify(phone);

    AddFood(phone, "Adana Dürüm", {"Soğan", "Kaşar", "Patates + ayran", "Acılı", "Haydari"});
    AddFood(phone, "Yayık Ayranı");
    // So far the address is just a picked place. This first checkout leads to the form for its
    // name and details, and the second one goes on from there.
    Checkout(phone);
    NameAddress(phone, "Ev", "Lale Sok. No 4 D 2");
    Checkout(phone);
    // The picture has to be in front of the camera before it is opened, so that there is an
    // invitation to scan.
    phone.machine.system.cameraView = local_backend::QrPicture(phone.backend->IssueInvitation());
    phone.Tap("Kamerayı aç");
    phone.Tap("Siparişi tamamla");

    const QStringList printed = PrintedLines(phone);
    EXPECT_EQ(printed, QStringList({"ADANA DÜRÜM 185,00", "> PATATES + AYRAN 65,00", "", "- SOĞAN 0.00", "",
                                    "+ KAŞAR 25,00", "", "+ HAYDARI 35,00", "", "> ACILI 0.00", "YAYIK AYRANI 32,50"}));
    phone.ScrollTo("Note");
    phone.Tap("Note");
    phone.Type("Zili çalmayın, bebek uyuyor.");
    phone.Tap("Tamam");
    Pay(phone, "Kapıda kart");
    // Read now, since sending the order empties Root().basket.
    const QString code = Root().basket->code;
    SendOrder(phone);

    const Order order = OrderAtBackend(phone, code);
    // A fatal assertion, because the lines below index both items.
    ASSERT_EQ(order.orderItems.size(), 2);
    BasketItem durum(order.orderItems[0]);
    BasketItem ayran(order.orderItems[1]);
    const QStringList customs{CustomCode(small::Acili, small::AciSeviyesi), CustomCode(small::Haydari, small::Yanina)};
    BasketItem chosenDurum(small::AdanaDurum, {small::Sogan}, {small::Kasar}, small::PatatesAyran, customs);
    BasketItem chosenAyran(small::Ayran, {}, {}, {}, {});
    // Codes identify single basket lines and differ from run to run, so they are blanked on both
    // sides before the contents are compared.
    durum.code = ayran.code = chosenDurum.code = chosenAyran.code = {};
    EXPECT_EQ(codec::ToJson(durum), codec::ToJson(chosenDurum));
    EXPECT_EQ(codec::ToJson(ayran), codec::ToJson(chosenAyran));
    EXPECT_EQ(order.notes, "Zili çalmayın, bebek uyuyor.");
    EXPECT_EQ(order.paymentMethod, PayByCard);
    // 185 + 65 + 25 + 35 + 32,50 = 342,50, which a float holds exactly, so plain equality will do.
    EXPECT_EQ(order.price(), 342.5f);
    EXPECT_EQ(order.userCode, phone.backend->AccountId(Customer().email));
    EXPECT_EQ(QStringList({order.address.name, order.address.details, order.address.neighbourhoodName}),
              QStringList({"Ev", "Lale Sok. No 4 D 2", "Caferağa"}));
    EXPECT_EQ(phone.backend.Sent("call order$").size(), 1);
    ExpectFollowed(phone, code);
}

TEST(Checkout, TheReceiptShowsWhatWillBeSentAndStarsPayForIt) {
    AppPhone phone;
    const QString user = phone.SignIn();
    // Paying 217,50 takes 218 stars, as the price is rounded up; the user has exactly enough.
    phone.PutStars(user, small::Kozbasi, 218);
    const QString code = ReachReceipt(phone);
    phone.Screenshot("receipt");
    // This restaurant gives 30 stars for each full 100₺: 217,50 earns 60. The next step is at 300,
    // which is 82,50 away and shown rounded up as 83.
    for (const QString& text : QStringList{code, "№ 00001", "KÖZBAŞI DÜRÜM EVI", "217,50", DefaultBasketNote,
                                           "EV ADRESİNE\n\nLALE SOK. NO 4 D 2\nCAFERAĞA, KADIKÖY, İSTANBUL",
                                           "60 YILDIZ KAZANACAKSINIZ", "30 yıldız daha kazanmaktan 83₺ uzaksınız!"})
        EXPECT_TRUE(phone.Sees(text)) << text.toStdString();

    // A note is cut at its limit, kept when the editor is cancelled, and can be emptied again.
    phone.Tap("Note");
    // Three characters times 34 make 102. The limit of 100 keeps 33 whole groups, 99 characters,
    // and the first letter of the next.
    phone.Type(QString("ab ").repeated(34));
    phone.Tap("Tamam");
    phone.Tap("Note");
    phone.Fill("TextArea", "vazgeçtim");
    phone.PressBack();
    EXPECT_EQ(Basket::Stored(phone.device().settings).value().notes, QString("ab ").repeated(33) + 'a');
    phone.Tap("Note");
    phone.Fill("TextArea", "");
    // An emptied note shows the default text on the receipt, but the order is sent with an empty
    // note, as checked below.
    phone.Tap("Tamam");
    phone.Locate(DefaultBasketNote);

    Pay(phone, "Yıldız");
    phone.Locate("218 YILDIZ HARCAYACAKSINIZ");
    // Paying with stars earns none, so the hint about earning more must disappear.
    EXPECT_FALSE(phone.Sees("uzaksınız"));
    SendOrder(phone);
    EXPECT_TRUE(phone.root().Find("Camera Stars"));
    EXPECT_EQ(OrderAtBackend(phone, code).paymentMethod, PayByStars);
    EXPECT_EQ(OrderAtBackend(phone, code).notes, "");
    // The spent stars reach the phone later than the order itself, so they are waited for.
    phone.WaitUntil([] { return Root().user->rewardsSpent == 218; }, "the stars to be spent");
    ExpectFollowed(phone, code);
}

TEST(Checkout, TheReceiptIsNeverCutStraightAsItScrolls) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        ReachReceipt(phone);
        phone.Locate("EV ADRESİNE");
        const auto cut = [&](const QImage& frame) { return PaperCut(phone, frame, "Paper"); };
        const QString size = SizeName(screen);
        // Both drags start at this point of the screen, taken before the first one; the text
        // itself has moved by the second.
        const Vector2 middle = phone.Locate("TOPLAM");
        EXPECT_EQ(FilmDrag(phone, "receipt_down_" + size, middle, {0, 500}, cut), QStringList());
        phone.Screenshot("receipt_end_" + size);
        EXPECT_EQ(FilmDrag(phone, "receipt_up_" + size, middle, {0, -250}, cut), QStringList());
        phone.Screenshot("receipt_middle_" + size);
    }
}

TEST(Checkout, ARefusalSendsNothingAndKeepsTheReceipt) {
    AppPhone phone;
    // One star short of the 218 that the total costs.
    phone.PutStars(phone.SignIn(), small::Kozbasi, 217);
    const QString code = ReachReceipt(phone);
    const auto expectRefusal = [&](const QString& refusal) {
        SCOPED_TRACE(refusal.toStdString());
        // Counts the calls before and after, so that a refusal shown on top of an order that was
        // sent anyway would be noticed.
        const size_t sent = phone.backend.Sent("call order$").size();
        SendOrder(phone);
        phone.Tap(AppStrings::Get(refusal));
        phone.WaitForNo(AppStrings::Get(refusal));
        EXPECT_EQ(phone.backend.Sent("call order$").size(), sent);
        EXPECT_EQ(Root().basket.value().code, code);
    };
    Pay(phone, "Yıldız");
    expectRefusal("INSUFFICIENT_REWARDS");
    // Back to cash, or the missing stars could hide the refusals that follow.
    Pay(phone, "Nakit");

    // The limits are half and ten times the average order. With 440 the minimum is 220, above
    // 217,50; with 20 the maximum is 200, below it.
    const std::pair<QString, std::function<void(Restaurant&)>> changes[] = {
        {"INSUFFICIENT_PRICE", [](Restaurant& restaurant) { restaurant.averageOrder = 440; }},
        {"OVER_PRICE", [](Restaurant& restaurant) { restaurant.averageOrder = 20; }},
        {"CLOSED", [](Restaurant& restaurant) { restaurant.isOpen = false; }},
        {"WRONG_NEIGHBOURHOOD", [](Restaurant& restaurant) { restaurant.isActive = false; }},
        {"OOPS_ERROR", [](Restaurant& restaurant) { Root().user->blocked << restaurant.code; }},
    };
    // A full copy, put back after each change so that one cause is tested at a time. The blocked
    // list belongs to the user and is cleared separately.
    const Restaurant loaded = *Root().basketRestaurant();
    for (const auto& [refusal, change] : changes) {
        // Alters the phone's own copy and not the backend's, so the refusal has to come from the
        // app.
        change(*FindByCode(Root().restaurants, small::Kozbasi));
        expectRefusal(refusal);
        *FindByCode(Root().restaurants, small::Kozbasi) = loaded;
        Root().user->blocked.clear();
    }
    // An order at another restaurant is enough to hold this one back.
    phone.PlaceOrder(small::Nuri, {small::Pide});
    expectRefusal("ORDER_IN_PROGRESS_1");
}

// What the app could not know when it sent the order: an order placed elsewhere, the stars or the limits changed
// meanwhile, the day's cancellations. Trying again would not help, so the reason is told.
TEST(Checkout, ARefusalThatOnlyTheBackendSawSaysWhyAndKeepsTheReceipt) {
    AppPhone phone;
    const QString user = phone.SignIn();
    const QString code = ReachReceipt(phone);
    for (const auto& [result, text] :
         std::initializer_list<std::pair<QString, QString>>{{"ORDER_IN_PROGRESS", "ORDER_IN_PROGRESS_1"},
                                                            {"INSUFFICIENT_REWARDS", "INSUFFICIENT_REWARDS"},
                                                            {"INSUFFICIENT_PRICE", "INSUFFICIENT_PRICE"},
                                                            {"OVER_PRICE", "OVER_PRICE"},
                                                            {"BLOCKED", "OOPS_ERROR"}}) {
        SCOPED_TRACE(result.toStdString());
        // Used up by a single call, so each round meets its own refusal. BLOCKED is told as a
        // general error instead of by name.
        phone.backend.Inject("call order$", phone.backend.FunctionReply({{"result", result}}), 1);
        SendOrder(phone);
        phone.Tap(AppStrings::Get(text));
        phone.WaitForNo(AppStrings::Get(text));
        EXPECT_EQ(Root().basket.value().code, code);
    }
    // No reply is injected here: the local backend itself counts ten cancellations and refuses.
    phone.backend->PutDocument(local_backend::UserPath(user) + "/other/cancellations",
                               {{"since", phone.machine.clock.epochMillis()}, {"count", 10}});
    SendOrder(phone);
    phone.WaitForText("TOO_MANY_CANCELLATIONS");
    EXPECT_TRUE(Root().user->orders.isEmpty());
    EXPECT_EQ(Root().basket.value().code, code);
}

TEST(Checkout, APriceOnEitherLimitIsSent) {
    // 370 / 2 = 185 puts the dürüm exactly on the minimum, and 18,5 × 10 = 185 exactly on the
    // maximum. Both limits are inclusive.
    for (const double averageOrder : {370.0, 18.5}) {
        AppPhone phone;
        AmendRestaurant(phone, small::Kozbasi,
                        [&](codec::Json& restaurant) { restaurant["averageOrder"] = averageOrder; });
        phone.SignIn();
        phone.Open();
        OpenMenu(phone, Kozbasi);
        AddFood(phone, "Adana Dürüm");
        const Restaurant& restaurant = *Root().basketRestaurant();
        // Makes sure that the price still lies on a limit; otherwise the order could pass without
        // testing one.
        ASSERT_TRUE(restaurant.minimumOrder() == 185 || restaurant.maximumOrder() == 185);
        Checkout(phone);
        SendOrder(phone);
        EXPECT_TRUE(Root().user->currentOrder());
    }
}

TEST(Checkout, PricesThatAddUpToTheMinimumAreSentThoughTheirSumIsInexact) {
    AppPhone phone;
    AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
        // 58,60 + 69,70 + 21,70 is 150 on paper, the restaurant's minimum. The other foods cost 10
        // and stay out of the basket.
        const QHash<QString, double> prices{{small::AdanaDurum, 58.6}, {small::Mercimek, 69.7}, {small::Ayran, 21.7}};
        for (codec::Json& food : restaurant["foods"])
            food["price"] = prices.value(codec::MemberText(food, "code"), 10);
    });
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, Kozbasi);
    for (const QString food : {"Adana Dürüm", "Mercimek Çorbası", "Yayık Ayranı"})
        AddFood(phone, food);
    // Confirms that the computed sum really falls short of the minimum, so a plain comparison
    // would refuse this order.
    ASSERT_LT(Root().basket->price(*Root().basketRestaurant()), Root().basketRestaurant()->minimumOrder());
    Checkout(phone);
    SendOrder(phone);
    EXPECT_TRUE(Root().user->currentOrder());
}

/// Fills a basket at Fırıncı Nuri, whose prices do not add up exactly in floats, and opens its receipt.
void ReachNurisReceipt(AppPhone& phone, const QStringList& foods, const QString& total) {
    phone.Open();
    OpenMenu(phone, "Fırıncı Nuri Usta");
    for (const QString& food : foods)
        AddFood(phone, food);
    Checkout(phone);
    phone.Locate(total);
}

TEST(Checkout, StarsAreEarnedOnTheTotalAsItIsShown) {
    AppPhone phone({.screen = {375, 667}});
    phone.SignIn();
    ReachNurisReceipt(phone, {"Şalgam", "Fırın Kebabı", "Şalgam"}, "300,00");
    // Stars come in steps here: 300₺ earns 300, and 50 more take another 50₺. A sum a hair under
    // 300 must not drop to the step below.
    phone.ScrollTo("uzaksınız");
    for (const QString& text : {"300 YILDIZ KAZANACAKSINIZ", "50 yıldız daha kazanmaktan 50₺ uzaksınız!"})
        EXPECT_TRUE(phone.Sees(text)) << text.toStdString();
    phone.Screenshot("receipt_stars_earned");

    const QString code = Root().basket->code;
    SendOrder(phone);
    phone.Tap(code);
    phone.ScrollTo("300 YILDIZ KAZANCI");
    phone.Screenshot("order_stars_earned");
    // The stars are credited on delivery, not when the order is sent.
    phone.backend->MoveOrder(code, local_backend::OrderStatus::COMPLETE);
    phone.WaitUntil([] { return FindByCode(Root().restaurants, small::Nuri)->reward(*Root().user) == 300; },
                    "the stars of the delivery");
}

TEST(Checkout, StarsPayForTheTotalAsItIsShown) {
    AppPhone phone({.screen = {500, 900}});
    // Exactly the printed total. Rounding up a sum a hair above 212 would ask for 213 and refuse
    // the order.
    phone.PutStars(phone.SignIn(), small::Nuri, 212);
    ReachNurisReceipt(phone, {"Su Böreği", "Peynirli Pide", "Şalgam"}, "212,00");
    Pay(phone, "Yıldız");
    phone.ScrollTo("212 YILDIZ HARCAYACAKSINIZ");
    phone.Screenshot("receipt_stars_spent");

    const QString code = Root().basket->code;
    SendOrder(phone);
    EXPECT_EQ(OrderAtBackend(phone, code, small::Nuri).paymentMethod, PayByStars);
    phone.WaitUntil([] { return Root().user->rewardsSpent == 212; }, "the stars to be spent");
    phone.Tap(code);
    phone.ScrollTo("212 YILDIZ HARCADINIZ");
    phone.Screenshot("order_stars_spent");
}

TEST(Checkout, AFailedOrderKeepsTheBasketAndCanBeSentAgain) {
    AppPhone phone;
    phone.SignIn();
    const QString code = ReachReceipt(phone);
    // Fails once, so sending the same basket again succeeds and must leave one order in the count.
    phone.backend.Inject("call order$", Mishap::Fail(), 1);
    SendOrder(phone);
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    EXPECT_TRUE(Root().orders().isEmpty());
    EXPECT_EQ(Basket::Stored(phone.device().settings).value().basketItems.size(), 2);

    SendOrder(phone);
    EXPECT_EQ(OrderAtBackend(phone, code).price(), 217.5f);
    EXPECT_EQ(Root().user->orderCount, 1);
    ExpectFollowed(phone, code);
}

TEST(Checkout, AnOrderWhoseReplyIsLostIsFollowedAllTheSame) {
    AppPhone phone;
    phone.PutStars(phone.SignIn(), small::Kozbasi, 300);
    const QString code = ReachReceipt(phone);
    Pay(phone, "Yıldız");
    // The backend takes the order but its answer never arrives, so the app has to find the order
    // by other means and must show no error.
    phone.backend.Inject("call order$", Mishap::DropReply());
    SendOrder(phone);
    EXPECT_FALSE(phone.Sees(AppStrings::Get("OOPS_ERROR")));
    EXPECT_EQ(Root().user->orderCount, 1);
    EXPECT_EQ(Root().user->history.value(small::AdanaDurum), 1);
    phone.WaitUntil([] { return Root().user->rewardsSpent == 218; }, "the stars to be spent");
    ExpectFollowed(phone, code);
}

TEST(Checkout, AnOrderThatSeemedToFailTurnsUpWhenTheNetworkIsBackAndIsNeverSentTwice) {
    AppPhone phone;
    phone.SignIn();
    const QString code = ReachReceipt(phone);
    // The order is made but its call reports failure, and the failing read of the orders keeps the
    // app from finding out.
    phone.backend.Inject("call order$", Mishap::FailReply());
    phone.backend.Inject("get users/.*/orders", Mishap::Fail());
    SendOrder(phone);
    // A second attempt must not make a second call while the fate of the first is unknown.
    SendOrder(phone);
    EXPECT_EQ(phone.backend.Sent("call order$").size(), 1u);

    // The note editor is open when the network returns, so the order is found while something lies
    // over the receipt.
    phone.Tap("Note");
    phone.WaitFor("Tamam");
    phone.backend.Mend();
    phone.WaitForText("ORDER_FOUND");
    phone.Tap("Tamam");
    phone.WaitUntilIdle();
    EXPECT_FALSE(Root().hasBasket());
    EXPECT_EQ(Root().orderCode, code);
    EXPECT_EQ(Root().user->orderCount, 1);
}

TEST(Checkout, ABasketThatWasOrderedUnawaresIsNotOfferedAgain) {
    AppPhone phone;
    phone.SignIn();
    const QString code = ReachReceipt(phone);
    phone.backend.Inject("call order$", Mishap::FailReply());
    phone.backend.Inject("get users/.*/orders", Mishap::Fail());
    SendOrder(phone);
    phone.WaitForText("OOPS_ERROR");

    // Mended before the restart, so the fresh start can read the orders and recognise the stored
    // basket as already ordered.
    phone.backend.Mend();
    phone.Restart();
    ExpectFollowed(phone, code);
    EXPECT_FALSE(phone.Sees("Sepete dön"));
}

TEST(Checkout, AnOrderThatTheMenuNoLongerAllowsSaysSoAndKeepsTheBasket) {
    AppPhone phone;
    phone.SignIn();
    ReachReceipt(phone);
    // Changed after the receipt was reached: the phone still holds the old menu, so the refusal
    // comes from the backend.
    AmendRestaurant(phone, small::Kozbasi, [](codec::Json& restaurant) {
        for (codec::Json& food : restaurant["foods"])
            food["isActive"] = codec::MemberText(food, "name") != "Yayık Ayranı";
    });
    SendOrder(phone);
    phone.WaitForText("OFF_MENU");
    phone.Wait(0.5);
    phone.Screenshot("receipt_off_menu");
    EXPECT_TRUE(Root().user->orders.isEmpty());
    EXPECT_EQ(Root().basket->basketItems.size(), 2);
}

} // namespace
