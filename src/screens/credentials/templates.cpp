/*
 * Builds the credentials screen: four panels side by side in one strip, with the privacy text over
 * them. While the pieces are laid out, they store their fields, buttons, emblems and clip names in
 * the matching `CredentialPanel` of the controller, which is why the controller is added first. A
 * field that a panel does not lay out stays null there, and the controller's checks depend on
 * that. The panels start hidden, and the controller activates the one it needs.
 */
#include "screens/credentials/templates.h"

#include "screens/credentials/credentials_controller.h"
#include "widgets/widgets.h"

namespace {

using Screen = CredentialsController;

constexpr float EmblemSide = 96;
constexpr float ShakeReach = 18;
constexpr int EmailLimit = 254;
constexpr int PasswordLimit = 128;
constexpr int PhoneLimit = 11;

// Accepts the ten ASCII digits alone, whereas `QChar::isDigit` would also let through the digits
// of other scripts.
bool IsDigit(QChar character) {
    return character >= '0' && character <= '9';
}

Piece EmailField(CredentialPanel& panel) {
    const auto configure = [](InputField& input) {
        input.characterLimit = EmailLimit;
        // A character is kept if the filter returns true, so no whitespace gets into the address.
        input.filter = [](QChar character) { return !character.isSpace(); };
    };
    return Field("E-posta", configure).Keep(panel.email);
}

Piece PasswordField(const QString& label) {
    return Field(label, [](InputField& input) {
        input.characterLimit = PasswordLimit;
        input.isMasked = true;
    });
}

std::function<void(InputField&)> Digits(int limit) {
    // The limit is captured by value, since the function is called after `Digits` has returned.
    // The phone field and the unseen field of the code both use it.
    return [limit](InputField& input) {
        input.characterLimit = limit;
        input.filter = IsDigit;
    };
}

/// An icon that shakes at a refusal, and gives way to `doneIcon` at a success.
Piece Emblem(CredentialPanel& panel, const QString& clip, const QString& icon, const QString& doneIcon) {
    // "Lock" gives "LockPositive" and "LockNegative". Two panels can share a prefix, because the
    // clips are added to each panel's own emblem.
    panel.positiveClip = clip + "Positive";
    panel.negativeClip = clip + "Negative";
    // The two icons lie on the same spot, and the clips find them by position: child 0 is the
    // waiting icon and child 1 the done one.
    return Stack({Icon(icon, color::DarkGold, EmblemSide).Centred(), Icon(doneIcon, color::Ink, EmblemSide).Centred()})
        .Named("Emblem")
        .Height(EmblemSide + space::Small)
        .Do([&panel](SceneObject& emblem) {
            constexpr float beat = motion::Snap;
            SceneObject& waiting = emblem.child(0);
            // The icon goes 18 to the right, 18 to the left and back home, one beat for each move.
            // It is red from the first beat to the third and returns to gold by the fourth, just
            // after it has come to rest.
            AddClip(emblem, panel.negativeClip,
                    {SlideX(waiting, {{0, 0}, {beat, ShakeReach}, {2 * beat, -ShakeReach}, {3 * beat, 0}}),
                     Tint(*waiting.Get<Image>(), color::DarkGold, color::Red,
                          {{0, 0}, {beat, 1}, {3 * beat, 1}, {4 * beat, 0}})});
            // The waiting icon shrinks to nothing in the first beat, and the done icon grows from
            // there until the third, so the two are not seen together. The controller plays both
            // clips through this reference.
            panel.animation = AddClip(emblem, panel.positiveClip,
                                      {Scale(waiting, {{0, 1}, {beat, 0}}),
                                       Scale(emblem.child(1), {{beat, 0}, {3 * beat, 1, Ease::Overshoot}})});
        });
}

Piece LockEmblem(CredentialPanel& panel) {
    return Emblem(panel, "Lock", "lock", "lock_open");
}

Piece Link(const QString& question, const QString& action) {
    // The question belongs to the row as well as the action, so a press handler that a caller adds
    // covers both.
    return Row({Label(question, style::Small), Label(action, {style::Bold, style::Small.size, color::Red})})
        .Named("Link")
        .Along(Align::Centre)
        .Spacing(space::Tiny)
        .Height(dimen::Tap);
}

// One unseen field takes all the typing, and the boxes merely show its digits. That way a code can
// be typed or deleted as one text, with no focus to pass from box to box.
Piece CodeBoxes(Screen& screen) {
    CredentialPanel& panel = screen.verify;
    Piece boxes = Row().Named("Code").Spacing(space::Small).OnPress(screen, &Screen::Focus);
    // The entry has transparent ink and a tiny size, and it is docked, so it takes no share of the
    // row from the six boxes.
    boxes.Holding({Entry(style::Body.In(Transparent))
                       .Square(space::Tiny)
                       .Dock(Align::Start, Align::Centre, {.left = space::List})
                       .With<InputField>(Digits(CredentialPanel::CodeLength))
                       .With<InputFieldCorrector>()
                       .Keep(panel.fake)});
    // Digit and ring `i` belong to the same box, as `ShowCode` writes both by that index.
    for (int i = 0; i < CredentialPanel::CodeLength; ++i)
        boxes.Holding({Stack({
                                 Label({}, style::SheetTitle).Aligned(Align::Centre).Keep(panel.digits[i]),
                                 FocusRing().Keep(panel.rings[i]),
                             })
                           .Height(dimen::Field)
                           .Flexible()
                           .Fill(color::Tint, corner::Field)
                           .Solid()});
    return boxes;
}

/// `link` ends the card.
Piece Panel(CredentialPanel& panel, Screen::PanelType type, FormLook look, std::vector<Piece> rows, Piece link) {
    // Login is at -1, register at 0, phone at 1 and verify at 2. This is the opposite of the
    // strip's position for the same panel, so the two cancel out and the panel fills the screen.
    const float screensAway = float(type - Screen::RegisterPanel);
    Piece card = Column({Column(std::move(rows)).Spacing(space::Small), std::move(link)})
                     .Spacing(space::Tiny)
                     .Padding({space::Text, space::List, space::Text, space::Tiny});
    return FormPage(std::move(look), card, panel.shine).Keep(panel.object).Hidden().Do([=](SceneObject& object) {
        // Anchors count in widths of the parent, so the panels stay next to one another at any
        // screen width.
        object.rect.anchorMin = {screensAway, 0};
        object.rect.anchorMax = {screensAway + 1, 1};
    });
}

// Serves the login, register and phone panels, from which the screen may be closed. The code panel
// has a back button in this place.
FormLook Closable(Screen& screen, const QString& title, const QString& lead) {
    return {CloseButton().OnPress(screen, &Screen::Run), title, Label(lead)};
}

// There is no second password here, so `passwordRepeat` stays null and the comparison of the
// passwords is skipped.
Piece LoginPanel(Screen& screen) {
    CredentialPanel& panel = screen.login;
    return Panel(panel, Screen::LoginPanel, Closable(screen, "Hoş geldin", "Devam etmek için hesabına gir."),
                 {
                     LockEmblem(panel),
                     EmailField(panel),
                     PasswordField("Şifre").Keep(panel.password),
                     Space(space::Tiny),
                     WaitingButton("Giriş yap").OnPress(screen, &Screen::Login).Keep(panel.button),
                 },
                 Link("Hesabın yok mu?", "Kayıt ol").OnPress(screen, &Screen::GoToRegister));
}

// The consent is no field of the panel, so a missing one does not count as an empty box;
// `_Register` tests it by itself. A tap on its row opens the privacy text unless the consent is
// already given.
Piece RegisterPanel(Screen& screen) {
    CredentialPanel& panel = screen.register_;
    return Panel(panel, Screen::RegisterPanel,
                 Closable(screen, "Aramıza katıl", "Sipariş vermek için bir hesap oluştur."),
                 {
                     LockEmblem(panel),
                     EmailField(panel),
                     PasswordField("Şifre").Keep(panel.password),
                     PasswordField("Şifre (tekrar)").Keep(panel.passwordRepeat),
                     Column({
                                CheckRow("Gizlilik metnini okudum, kabul ediyorum.")
                                    .Keep(screen.proceduralAnimator)
                                    .OnPress(screen, &Screen::ToggleStart),
                                WaitingButton("Kayıt ol").OnPress(screen, &Screen::Register).Keep(panel.button),
                            })
                         .Spacing(space::Tiny),
                 },
                 Link("Hesabın var mı?", "Giriş yap").OnPress(screen, &Screen::GoToLogin));
}

// The phone is the panel's one field, so Enter in it submits at once.
Piece PhonePanel(Screen& screen) {
    CredentialPanel& panel = screen.phone;
    return Panel(
        panel, Screen::PhonePanel, Closable(screen, "Numaranı ekle", "Siparişten önce numaranı doğrulayalım."),
        {
            Emblem(panel, "Phone", "smartphone", "mobile_friendly"),
            Field("Cep telefonu", Digits(PhoneLimit)).Keep(panel.phone),
            Label("Bu numaraya SMS ile altı haneli bir kod göndereceğiz.", style::Caption).Aligned(Align::Centre),
            Space(space::Tiny),
            WaitingButton("Kod gönder").OnPress(screen, &Screen::Phone).Keep(panel.button),
        },
        Link("Başka bir hesabın mı var?", "Giriş yap").OnPress(screen, &Screen::GoToLogin));
}

// The line under the title is empty until `_Phone` writes the number into it. Asking for another
// code leads back to the phone panel, where sending the number again starts a new verification.
Piece VerifyPanel(Screen& screen) {
    CredentialPanel& panel = screen.verify;
    return Panel(panel, Screen::VerifyPanel,
                 {BackButton().OnPress(screen, &Screen::GoToPhone), "Kodu gir", Label({}).Keep(screen.sentTo)},
                 {
                     Emblem(panel, "Phone", "sms", "check_circle"),
                     CodeBoxes(screen),
                     Space(space::Tiny),
                     WaitingButton("Doğrula").OnPress(screen, &Screen::Verify).Keep(panel.button),
                 },
                 Link("Kod gelmedi mi?", "Yeniden iste").OnPress(screen, &Screen::GoToPhone));
}

void BuildCredentials(SceneObject& object) {
    // The panels below keep references to this component's members and write into them, so it has
    // to exist before they are built.
    auto& screen = object.Add<Screen>();
    Piece strip = Stack({LoginPanel(screen), RegisterPanel(screen), PhonePanel(screen), VerifyPanel(screen)});
    // The privacy text is held by the screen and not by the strip, so it does not slide away with
    // the panels.
    FormScreen(strip.Named("Strip").Keep(screen.horizontalRectTransform))
        .Holding({Terms("Gizlilik metni", "texts/privacy", "Kabul ediyorum").Keep(screen.privacy)})
        .Onto(object);
    // The clip has the same name that the controller's constructor passes to `OverlayScreen`; the
    // two have to change together.
    AddClip(object, "Credentials", {RiseIn(object)});
}

} // namespace

void AddCredentialsTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/001Advanced/Credentials", BuildCredentials);
}
