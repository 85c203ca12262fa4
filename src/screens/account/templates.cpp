/*
 * Builds the account page out of small functions that each return a piece, and registers it as a
 * template. The page's controller is added first, and the pieces then store the objects they
 * create in its fields through Keep, which is how the controller later fills in texts and switches
 * parts on and off. Button presses are bound to the controller's methods.
 */
#include "screens/account/templates.h"

#include "screens/account/account_controller.h"
#include "screens/page_header.h"
#include "widgets/widgets.h"

namespace {

constexpr float ScoresHeight = 150;
constexpr float MessageHeight = 200;
constexpr float MessageEmojiSide = 96;

// The title is indented by the difference between the text and list margins. Together with the
// page's own list margin, this puts it at `space::Text` from the edge.
Piece Section(const QString& title, std::vector<Piece> cards) {
    return Column({Column({Label(title, style::Section)}).Padding({.left = space::Text - space::List})})
        .Holding(cards)
        .Spacing(space::Small);
}

// The figure starts empty and is reached through `value`. It is a rich label because the
// controller sets it to the markup that FigureMarkup returns.
Piece Score(const QString& caption, Ref<Text>& value) {
    return Column({
                      Label({}, style::Button).Rich().Lines(1).Aligned(Align::Centre).Keep(value),
                      Label(caption, style::Caption).Aligned(Align::Centre),
                  })
        .Flexible();
}

// Kept as a whole in `scores`, so that the controller can hide the three figures together while
// the user has no ratings.
Piece Scores(AccountController& page) {
    return Row({
                   Score("Lezzet puanım", page.score_Taste),
                   Score("Porsiyon puanım", page.score_Portion),
                   Score("Harcanan yıldız", page.score_Rewards),
               })
        .Height(ScoresHeight)
        .Fill(color::Cream, corner::Card)
        .Keep(page.scores);
}

// The counterpart of Scores: the controller activates exactly one of the two, by whether the user
// has ratings.
Piece Message(AccountController& page) {
    return Row({
                   Emoji("😋", MessageEmojiSide),
                   Label("Siparişlerini puanladıkça verdiğin puanların ortalaması burada görünür.", style::Small)
                       .Flexible(),
               })
        .Spacing(space::List)
        .Padding(space::Text, 0)
        .Height(MessageHeight)
        .Fill(color::Cream, corner::Card)
        .Keep(page.message);
}

// The value's label is empty until the controller fills it through `value`. The row is returned
// open, so a caller can add to its end, as Login does with the eye.
Piece Detail(const QString& icon, const QString& caption, Ref<Text>& value) {
    return Row({
                   Icon(icon, color::Gray),
                   Column({Label(caption, style::Caption), Label({}).Lines(1, style::Caption.size).Keep(value)})
                       .Flexible(),
               })
        .Spacing(space::List)
        .Height(dimen::Field);
}

Piece Login(AccountController& page) {
    Piece eye = RoundButton("Eye", "visibility").OnPress(page, &AccountController::RunPassword);
    // The icon exists only once the button is built, so it is fetched then. It must stay the
    // button's first child and carry an Image, as the controller swaps that image's sprite when
    // the password is shown or masked.
    eye.Do([&page](SceneObject& button) { page.image = button.child(0).Get<Image>(); });
    return Column({
                      Detail("mail_outline", "E-posta", page.email),
                      Rule(),
                      Detail("smartphone", "Telefon", page.phone),
                      Rule(),
                      Detail("lock_outline", "Şifre", page.password).Holding({eye}),
                  })
        .Padding(space::List, 0)
        .Fill(color::Tint, corner::Card);
}

/// On tint, as the login's card: only toasts are of ink, and an ink card under the deletion question would show as a
/// dark sliver of it, wherever the page has scrolled.
Piece InviterCard(AccountController& page, Piece disc, Piece text) {
    // The text takes the width left between the disc and the chevron. Both variants of the card
    // lead to Run, which itself decides between the restaurant and the scanner.
    return Row({std::move(disc), text.Flexible(), Icon("chevron_right", color::Gray)})
        .Spacing(space::List)
        .Padding(Insets::All(space::List))
        .Fill(color::Tint, corner::Card)
        .OnPress(page, &AccountController::Run)
        .Shading();
}

Piece Inviter(AccountController& page) {
    return InviterCard(page, LogoDisc().Keep(page.restaurant_Logo),
                       Label({}, style::Button).Lines(2).Keep(page.restaurant_Name))
        .Keep(page.restaurant);
}

// Shown in place of the Inviter card until the user's QR step is complete; the icon takes half the
// side of the disc.
Piece Scan(AccountController& page) {
    Piece disc = Stack({Icon("qr_code_scanner", color::Ink, dimen::Logo / 2).Centred()});
    return InviterCard(page, disc.Square(dimen::Logo).Fill(color::Gold, corner::Round),
                       Column({
                           Label("QR kodu okut", style::Button),
                           Label("Sipariş vermek için bir restoranın daveti gerekir.", style::Caption),
                       }))
        .Keep(page.scan);
}

void BuildAccount(SceneObject& object) {
    // Has to come before the pieces, which bind to references to this component's fields and to
    // its methods.
    auto& page = object.Add<AccountController>();
    page.visible = Sprite::Icon("visibility");
    page.invisible = Sprite::Icon("visibility_off");
    // Both alternatives of the scores and of the inviter are built here, and the controller
    // chooses between them later. The bottom padding adds the height of the navigation bar, so
    // that the delete button can scroll clear of it.
    Piece content = Column({
                               Scores(page),
                               Message(page),
                               Section("BİLGİLERİM", {Login(page)}),
                               Section("DAVET EDEN RESTORAN", {Inviter(page), Scan(page)}),
                               PillButton("Hesabımı sil", color::Tint, color::Red, "delete_outline")
                                   .OnPress(page, &AccountController::RunDelete),
                           })
                        .Spacing(space::List)
                        .Padding({space::List, space::Tiny, space::List, dimen::NavBar + space::List});
    // The sheet is kept because the controller runs it again after each filling of the page.
    HeadedSheet(PageHeader("Hesabım"), RestingSheet(dimen::Header, content, {.fadesAtTop = true}).Keep(page.sheet))
        .Into(object);
}

} // namespace

void AddAccountTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Account", BuildAccount);
}
