/*
 * Lays out the paper receipt that the basket and a placed order share, and fills it from an order.
 * Building the page stores references to its texts, containers and payment tiles in the `Receipt`,
 * and the two print methods write through them, so the page has to be built before anything is
 * printed. The caller's `ReceiptLook` adds pieces under the restaurant's name and under the stars,
 * and decides whether the payment tiles can be tapped. The note is laid out here, but its text is
 * left to the owner.
 */
#include "screens/basket/receipt.h"

#include "model/money.h"
#include "screens/basket/basket_order_food_controller.h"
#include "widgets/widgets.h"

namespace {

constexpr int NumberDigits = 5;
constexpr Typeface Heading = style::ReceiptStrong.Sized(36);
constexpr Typeface Total = style::ReceiptStrong.Sized(44);
constexpr float LineSpacing = 20;
constexpr float MethodHeight = 116;
constexpr float UnchosenAlpha = 0.35f;

// Returns rich text. An empty name or empty details drop their own part with its line breaks,
// while the line of places is there in any case.
QString AddressBlock(const AddressMini& address) {
    // The address is data inside text that has size tags, so it goes through `Literal` before it
    // is joined to them. Upper-casing comes first and so leaves alone whatever `Literal` makes of
    // the text.
    const auto printed = [](const QString& text) { return Literal(CultureInfo_EN.toUpper(text)); };
    QString block;
    if (!address.name.isEmpty())
        block += "<size=50>" + printed(address.name) + " " + AppStrings::Get("TO_ADDRESS") + "</size>\n\n";
    if (!address.details.isEmpty())
        block += "<size=25>" + printed(address.details) + "\n</size>";
    const QStringList places{address.neighbourhoodName, address.districtName, address.cityName};
    return block + "<size=25>" + printed(places.join(", ")) + "</size>";
}

Piece Dashes() {
    return Piece("Dashes").Height(dimen::Rule).With<Image>([](Image& image) {
        image.sprite = Scene::Current().resources.LoadSprite("Images/Sprites/Dashes");
        image.fit = Fit::Stretch;
        image.color = color::Faint;
    });
}

// A method's number is also its index in `paymentMethods`, and `Print` compares that index with
// the order's method. The three constants therefore have to be 0, 1 and 2, and the array needs one
// tile for each.
Piece Methods(Receipt& receipt, const std::function<void(int)>& onPaymentMethod) {
    const auto addSwitch = [canChoose = bool(onPaymentMethod)](SceneObject& tile) {
        std::vector<Track> tracks{Tint(*tile.Get<Image>(), color::Tint, color::Gold, Ramp())};
        // A receipt without a choice also dims the methods that were not used: their alpha is 0.35
        // and rises to 1 for the chosen one. Where the user can choose, the tiles differ by colour
        // alone.
        if (!canChoose)
            tracks.push_back(Fade(tile, {{0, UnchosenAlpha}, {motion::Switch, 1}}));
        AddSwitch(tile, std::move(tracks));
    };
    const auto method = [&](int number, const QString& text, const QString& icon) {
        Piece tile = Column({Icon(icon), Label(text, style::Strong.Sized(style::Caption.size)).Aligned(Align::Centre)})
                         .Along(Align::Centre)
                         .Height(MethodHeight)
                         .Flexible()
                         .Fill(color::Tint, corner::Field)
                         .Do(addSwitch)
                         .Keep(receipt.paymentMethods[number]);
        // The handler holds its own copies of the function and the number, since a tap comes after
        // this call and its reference parameter are gone.
        return onPaymentMethod ? tile.OnPress([=] { onPaymentMethod(number); }) : tile;
    };
    return Row({
                   method(PayByCash, "Nakit", "payments"),
                   method(PayByCard, "Kapıda kart", "credit_card"),
                   method(PayByStars, "Yıldız", "star"),
               })
        .Spacing(space::Small);
}

// `PricedRow` serves for the first row as well: the code gets the flexible place of a name, and
// the number that of a price.
Piece Paper(Receipt& receipt, const ReceiptLook& look) {
    return Column({
                      PricedRow(style::Receipt, receipt.receiptCode, receipt.receiptNo),
                      Label({}, Heading).Aligned(Align::Centre).Keep(receipt.restaurantInfo),
                  })
        .Holding(look.head)
        .Holding({
            Dashes(),
            // The block brings its own sizes; this one is that of its empty line.
            Label({}, style::Receipt.Sized(space::Tiny)).Rich().Keep(receipt.userInfo),
            Dashes(),
            Column().Named("FoodLines").Spacing(LineSpacing).Keep(receipt.foodsContainer),
            Dashes(),
            Row({Label("TOPLAM", Total).Flexible(), Label({}, Total).Keep(receipt.price), Label("₺", Total)}),
            Column({Label({}, style::Receipt.Sized(style::Caption.size)).Keep(receipt.notes)})
                .Named("Note")
                .Along(Align::Centre)
                .Padding(space::List, space::Small)
                .MinHeight(dimen::Tap)
                .Outline(color::Line, corner::Field, dimen::Rule),
            Methods(receipt, look.onPaymentMethod),
            Label({}, style::ReceiptStrong).Rich().Aligned(Align::Centre).Keep(receipt.reward),
        })
        .Holding(look.tail)
        .Named("Paper")
        .Spacing(space::List)
        .Padding(Insets::All(space::Text))
        .Fill(color::Paper, corner::Small);
}

} // namespace

void Receipt::Print(const Order& order, const QString& linePath, const QStringList& lines) {
    receiptCode->text = order.code;
    receiptNo->text = "№ " + StringHelper::AddPrefix(QString::number(order.number), "0", NumberDigits);
    restaurantInfo->text = CultureInfo_EN.toUpper(order.restaurant.name);
    userInfo->text = AddressBlock(order.address);
    SceneController::Populate(linePath, lines, *foodsContainer, true, "Food");
    price->text = FormatPrice(order.price());
    // Every tile is given a state, so a second call also clears the tile that was chosen before.
    // With method 1, the tiles 0, 1 and 2 get false, true and false.
    for (int method = 0; method < std::ssize(paymentMethods); ++method)
        paymentMethods[method]->Skip(method == order.paymentMethod);
}

// Payment by stars shows the cost worked out from the price, and any other method shows the
// order's reward. A cash order with a reward of 3 prints "3" and the text of `earnedCode`; with a
// reward of 0 the line is hidden. An order paid by stars keeps its line in any case.
void Receipt::PrintStars(const Order& order, const QString& spentCode, const QString& earnedCode) {
    const bool isSpent = order.paymentMethod == PayByStars;
    const QString count = QString::number(isSpent ? StarsToPay(order.price()) : order.reward);
    reward->text = count + " " + AppStrings::Get(isSpent ? spentCode : earnedCode);
    reward->object().SetActive(isSpent || order.reward > 0);
}

// The scrolling paper takes the height that the button leaves, so the button stays in view however
// long the receipt is.
Piece ReceiptPage(Receipt& receipt, const ReceiptLook& look) {
    return Column(
               {PaperScrollArea(Paper(receipt, look), corner::Small).Flexible().Keep(receipt.scrollRect), look.button})
        .Named("Receipt")
        .Spacing(space::List)
        .Padding({space::Text, BelowCloseButton(), space::Text, space::Text});
}
