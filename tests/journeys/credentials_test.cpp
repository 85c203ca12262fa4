/*
 * Drives the registration, phone verification and sign-in pages of a simulated phone by the texts
 * a user sees, against a local backend whose text messages, documents and injected mishaps the
 * tests can reach. The helpers build on each other: Visit picks a place, OpenCredentials goes on
 * to the account page, and OpenRegistration fills that page in up to the consent. A test then
 * submits, and either expects a refusal, whose toast is tapped away before the next step, or
 * checks what the screen and the backend hold. The filming tests hand over a callback that returns
 * a fault as text for a frame, so an empty list means a clean run.
 */
#include "app_support/form_steps.h"
#include "app_support/look_steps.h"
#include "app_support/place_steps.h"
#include "local_backend/paths.h"
#include "model/saved_login.h"
#include "screens/credentials/validation.h"
#include "support/film.h"
#include "support/sight.h"

#include <gtest/gtest.h>

namespace {

const QString Kozbasi = "Közbaşı Dürüm Evi";
const QString Tencere = "Tencere Ev Yemekleri";

/// A newcomer in Caferağa.
void Visit(AppPhone& phone) {
    phone.Open();
    PickPlace(phone);
}

void OpenCredentials(AppPhone& phone) {
    Visit(phone);
    phone.Tap("Hesap");
    phone.Locate("Aramıza katıl");
}

/// The registration filled in and agreed to, ready to be sent.
void OpenRegistration(AppPhone& phone) {
    OpenCredentials(phone);
    phone.Fill("E-posta", "ayse@example.com");
    phone.Fill("Şifre", "gizli123");
    phone.Fill("Şifre (tekrar)", "gizli123");
    phone.Tap("Gizlilik metnini okudum");
    phone.ScrollTo("Kabul ediyorum");
    phone.Tap("Kabul ediyorum");
}

/// Waits for the toast, and taps it away.
void ExpectRefusal(AppPhone& phone, const QString& code) {
    phone.Tap(AppStrings::Get(code));
    // The toast must be gone before the next step, or a refusal with the same code would be met by
    // the old toast: the number test below gets INVALID_PHONE twice in a row.
    phone.WaitForNo(AppStrings::Get(code));
}

void ReadAnnouncements(AppPhone& phone) {
    phone.Tap(AppStrings::Get("NEXT"));
    phone.Tap(AppStrings::Get("CLOSE"));
}

// Types into whatever has the focus and names no field, so a test that uses it also proves that
// the focus moved where it should. An empty text only presses the key.
void TypeLine(AppPhone& phone, const QString& text, Qt::Key key = Qt::Key_Return) {
    phone.WaitUntilIdle();
    phone.Type(text);
    phone.PressKey(key);
}

/// What the round button to the end covers of the text.
QString CoveredWords(AppPhone& phone) {
    // The button, the terms and the lines are taken from one survey, so that their boxes belong to
    // the same moment of a scrolling page.
    const auto survey = Survey(phone.scene());
    const auto named = [&](const QString& name) {
        return std::ranges::find_if(survey, [&](const Sighting& sighting) { return sighting.object->name == name; });
    };
    const auto button = named("ScrollDown");
    const auto text = named("TermsText");
    // With the button or the text out of sight nothing can be covered, and an empty string means
    // no fault to the caller.
    if (button == survey.end() || text == survey.end())
        return {};
    const Ref<ScrollView> view = text->object->GetInParents<ScrollView>();
    QStringList covered;
    // Only texts in the same scroll view as the terms count, which leaves out texts elsewhere on
    // the page that the button may also overlap. The first 20 characters are enough to tell a line
    // in the report.
    for (const Sighting& sighting : survey)
        if (!sighting.text.isEmpty() && sighting.visible.intersects(button->visible) &&
            sighting.object->GetInParents<ScrollView>() == view)
            covered << sighting.text.left(20);
    return covered.isEmpty() ? QString() : "the button covers " + covered.join(", ");
}

TEST(Credentials, ThePrivacyTextIsNeitherCutNorCoveredAsItScrolls) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        OpenCredentials(phone);
        phone.Tap("Gizlilik metnini okudum");
        // Coordinates grow upwards here, so this point lies 500 below the heading, inside the
        // text. The drag of {0, 400} then pulls the text up as a finger would.
        const Vector2 middle = phone.Locate("Gizlilik metni") - Vector2{0, 500};
        const auto cleanly = [&](const QImage& frame) {
            const QString cut = PaperCut(phone, frame, "TermsText");
            const QString covered = CoveredWords(phone);
            // With one of the two empty, joining them gives just the other, or nothing when
            // neither has a fault. The comma is needed only when both do.
            return cut.isEmpty() || covered.isEmpty() ? cut + covered : cut + ", " + covered;
        };
        const QString size = SizeName(screen);
        EXPECT_EQ(FilmDrag(phone, "credentials_privacy_" + size, middle, {0, 400}, cleanly), QStringList());
        phone.Screenshot("credentials_privacy_" + size);
    }
}

TEST(Credentials, EmailsAreJudgedByTheirShape) {
    for (const char* email : {"a@ornek.com", "ayşe.k@posta.ornek.com.tr", "x_1@10.0.0.255"})
        EXPECT_TRUE(IsValidEmail(email)) << email;
    for (const char* email : {"ayse", "1@ornek.com", "ayse@ornek", "ayse@o.com", "a..b@ornek.com", "ayse@10.0.0.256",
                              "ayse@ornek.com\n", "ayse@ornek.comcom"})
        EXPECT_FALSE(IsValidEmail(email)) << email;
}

TEST(Credentials, ANewcomerRegistersAndVerifiesAPhone) {
    AppPhone phone;
    phone.machine.profile.culture = CultureInfo_TR;
    OpenCredentials(phone);
    phone.Fill("E-posta", "INFO@İLETİ.COM");
    phone.Fill("Şifre", "gizli1");
    phone.Fill("Şifre (tekrar)", "gizli1");

    phone.Tap("Kayıt ol"); // without consent
    phone.Locate("Gizlilik metni");
    phone.Screenshot("credentials_privacy");
    // Going back is no consent, so the next tap on the button has to bring the privacy text up
    // again instead of sending the registration.
    phone.PressBack();
    phone.Tap("Kayıt ol");
    phone.Tap("ScrollDown");
    phone.Tap("Kabul ediyorum");
    phone.Locate("Kayıt ol");
    phone.Screenshot("credentials_register");
    // Agreeing only returns to the form. The account must not exist until the button is tapped
    // once more.
    EXPECT_FALSE(phone.backend->AccountId("info@ileti.com"));

    phone.Tap("Kayıt ol");
    phone.WaitFor("info@ileti.com");
    phone.Fill("Cep telefonu", "0532 123 45 67");
    phone.Screenshot("credentials_phone");
    phone.Tap("Kod gönder");
    phone.Locate("0532 123 45 67 numarasına");
    // The code is entered in two parts with a press of Back between them. The rest is typed
    // without choosing the field again, so it arrives only if the panel, its focus and the first
    // three digits have all survived.
    phone.Fill("Code", phone.backend.lastSmsCode().left(3));
    phone.Screenshot("credentials_code");
    phone.PressBack(); // does not close this panel
    phone.Type(phone.backend.lastSmsCode().mid(3));
    phone.Tap("Doğrula");
    phone.Locate(Kozbasi);

    const QString user = phone.backend->AccountId("info@ileti.com").value();
    // The number was typed as 0532 123 45 67. It is stored without the leading zero and the
    // spaces, as ten digits.
    EXPECT_EQ(phone.backend->Document(local_backend::UserSecretPath(user)).value()["phone"], "5321234567");
    // A restart shows that the login was kept on the device and not just in memory.
    phone.Restart();
    ReadAnnouncements(phone);
    phone.Tap("Hesap");
    phone.WaitFor("info@ileti.com");
    EXPECT_TRUE(phone.Sees("CAFERAĞA"));
}

TEST(Credentials, OnADesktopTheKeyboardAloneGetsThrough) {
    AppPhone phone;
    phone.machine.profile.isMobile = false;
    OpenCredentials(phone);
    TypeLine(phone, "ayse@example.co", Qt::Key_Tab);
    TypeLine(phone, "gizli123", Qt::Key_Backtab);
    TypeLine(phone, "m", Qt::Key_Tab);
    TypeLine(phone, {});
    TypeLine(phone, "gizli123");
    // Nothing is tapped here: Return works only if each button gets the focus when its turn comes.
    // Locating the button first keeps the key from being pressed before the button is there.
    for (const char* button : {"ScrollDown", "Kabul ediyorum", "Kayıt ol"}) {
        phone.Locate(button);
        phone.PressKey(Qt::Key_Return);
    }
    phone.Locate("Cep telefonu");
    // Nine digits are refused, and the single 7 typed next makes them 5321234567. That works only
    // if the refusal leaves both the text and the focus in the field.
    TypeLine(phone, "532123456");
    phone.WaitForText("INVALID_PHONE");
    TypeLine(phone, "7");
    phone.Locate("Kodu gir");
    TypeLine(phone, phone.backend.lastSmsCode());
    phone.Locate(Kozbasi);
    EXPECT_TRUE(Firebase().isFullComplete());
    EXPECT_EQ(SavedLogin::Load(phone.device()).savedEmail, "ayse@example.com");
}

TEST(Credentials, WrongRegistrationsAreRefused) {
    AppPhone phone;
    phone.Register();
    OpenCredentials(phone);
    SubmitRegistration(phone, {.email = "ali"});
    ExpectRefusal(phone, "INVALID_EMAIL");

    // The last field tells whether the two password boxes keep their text after the refusal. They
    // are emptied when the passwords themselves are at fault, and kept when the fault is an empty
    // box or the email.
    const struct {
        QString email, password, repeat, refusal;
        bool keepsPasswords;
    } cases[] = {
        {"", "gizli1", "gizli1", "FILL_ALL_BOXES", true},
        {"ali@example.com", "gizli", "gizli", "INVALID_PASSWORD", false},
        {"ali@example.com", "gizli1", "gizli2", "INVALID_PASSWORDS", false},
        {"AYSE@example.com", "gizli1", "gizli1", "WRONG_EMAIL_EXISTS", true},
    };
    for (const auto& wrong : cases) {
        phone.Fill("E-posta", wrong.email);
        phone.Fill("Şifre", wrong.password);
        phone.Fill("Şifre (tekrar)", wrong.repeat);
        phone.Tap("Kayıt ol");
        ExpectRefusal(phone, wrong.refusal);
        // Counts the visible texts with a masking dot in them: two while both password boxes are
        // filled, none once they are cleared.
        EXPECT_EQ(phone.VisibleTexts().filter("•").size(), wrong.keepsPasswords ? 2 : 0) << qPrintable(wrong.refusal);
    }
    EXPECT_EQ(phone.backend.Sent("accounts signUp").size(), 1) << "only the anonymous account";
}

TEST(Credentials, WrongNumbersAndCodesAreRefused) {
    AppPhone phone;
    phone.Register();
    phone.SignIn({.email = "ali@example.com", .phone = ""});
    phone.Open();
    phone.Tap("Hesap");
    // The second number has ten digits but starts with a 4, and the third is one digit short after
    // its zero. The last has a good shape, so it gets past that check and is refused with
    // WRONG_PHONE instead.
    for (const auto& [number, refusal] : {std::pair{"", "FILL_ALL_BOXES"},
                                          {"4321234567", "INVALID_PHONE"},
                                          {"0532123456", "INVALID_PHONE"},
                                          {"05321234567", "WRONG_PHONE"}}) {
        phone.Fill("Cep telefonu", number);
        phone.Tap("Kod gönder");
        ExpectRefusal(phone, refusal);
    }
    // Taken by another between the app's look and the backend's.
    phone.backend.Inject("call startVerification", Mishap::Delay(5), 1);
    phone.Fill("Cep telefonu", "5550003344");
    phone.Tap("Kod gönder");
    // This wait of 2 ends inside the delay of 5. The app has by then found the number free, and
    // the backend has yet to look when veli takes it on the next line.
    phone.Wait(2);
    phone.Register({.email = "veli@example.com", .phone = "5550003344"});
    ExpectRefusal(phone, "WRONG_PHONE");

    phone.Fill("Cep telefonu", "5550001122");
    phone.Tap("Kod gönder");
    phone.Locate("Kodu gir");
    const auto refuse = [&](const QString& code, const QString& refusal) {
        phone.Fill("Code", code);
        phone.Tap("Doğrula");
        ExpectRefusal(phone, refusal);
    };
    refuse("123", "FILL_ALL_BOXES");
    // Picks a code that is sure to be wrong: zeros, unless zeros are what was sent.
    refuse(phone.backend.lastSmsCode() == "000000" ? "111111" : "000000", "WRONG_VERIFICATION_CODE");
    // Six minutes in milliseconds. The code tried next is the right one, so its age alone can be
    // the reason for the refusal.
    phone.backend.SetClockAhead(6 * 60'000);
    refuse(phone.backend.lastSmsCode(), "WRONG_VERIFICATION_DATETIME_B");

    // The old code stays refused from here on, so a new one has to be asked for before the number
    // can be verified.
    phone.Tap("Yeniden iste");
    VerifyPhone(phone, "5550001122");
    EXPECT_EQ(Root().user->phone, "5550001122");
}

TEST(Credentials, TheOnScreenKeyboardRaisesTheFormAndKeepsItOpen) {
    AppPhone phone({.screen = {450, 800}, .topInset = 30});
    OpenCredentials(phone);
    EXPECT_FALSE(phone.scene().input.focus());
    phone.Screenshot("credentials_short");
    // Taken before the keyboard shows, as the height from which the rise is measured.
    const float resting = phone.Locate("Şifre").y;

    // While the keyboard is up, Back must leave the page open, and the form must stand a quarter
    // of the root's height above its resting place. Once the keyboard is down, the same press
    // closes the page and the restaurants show again.
    phone.device().profile.isKeyboardVisible = true;
    phone.PressBack();
    phone.Wait(1);
    EXPECT_NEAR(phone.Locate("Şifre").y - resting, Root().height() / 4, 1);
    phone.device().profile.isKeyboardVisible = false;
    phone.PressBack();
    phone.Locate(Kozbasi);
}

TEST(SignIn, FailuresLeaveTheVisitorWhereTheyWere) {
    AppPhone phone;
    phone.Register({.addresses = {WorkAddress()}});
    OpenCredentials(phone);
    // Matters only to the last case of the table. Its customer has the right email and password,
    // so the sign-in gets as far as reading the user's secret, and the failure there becomes
    // OOPS_ERROR. The four before it are refused for their email or password.
    phone.backend.Inject("get users/.*/secret", Mishap::Fail());
    for (const auto& [customer, refusal] : {std::pair<Customer, QString>{{.email = "ayse@"}, "INVALID_EMAIL"},
                                            {{.password = "kisa"}, "INVALID_PASSWORD"},
                                            {{.email = "kimse@example.com"}, "WRONG_EMAIL_DOESNT_EXIST"},
                                            {{.password = "yanlis123"}, "WRONG_PASSWORD"},
                                            {{}, "OOPS_ERROR"}}) {
        SubmitSignIn(phone, customer);
        phone.Screenshot("credentials_login");
        ExpectRefusal(phone, refusal);
    }
    // Changing from sign-in to registration carries the typed email over.
    phone.Tap("Kayıt ol");
    phone.Locate("Aramıza katıl");
    EXPECT_TRUE(phone.Sees("ayse@example.com"));

    phone.Tap("Close");
    phone.Locate("CAFERAĞA");
    phone.Tap(Kozbasi);
    phone.Locate("Adana Dürüm");
}

TEST(SignIn, InTheSameNeighbourhoodTheMenuStaysAndOrdersAndStarsLoad) {
    AppPhone phone;
    const QString user = phone.SignIn();
    // Called before the order is placed, so that it is still a current order when the test looks
    // for it after signing in.
    phone.backend->HoldKitchen();
    phone.Open();
    const QString order = phone.PlaceOrder();
    phone.PutStars(user, small::Nuri, 240);
    // Without the stored email the next opening meets a stranger, while the account, its order and
    // its stars stay in the backend.
    phone.device().settings.Delete("Email");

    Visit(phone);
    phone.Tap(Kozbasi);
    phone.Tap("Adana Dürüm");
    SubmitSignIn(phone);
    // A food of the same menu is found without opening the restaurant again, which shows that the
    // sign-in left the menu in place.
    phone.Locate("Mercimek Çorbası");
    phone.PressBack();
    phone.Tap("Yıldızlar");
    phone.Locate("240");
    phone.Tap("Siparişler");
    phone.Locate(order);
    // Moving the order after it was loaded shows that the app goes on following it and does not
    // just read it once.
    phone.backend->MoveOrder(order, local_backend::OrderStatus::PREPARING);
    phone.WaitForText("PREPARING");
}

TEST(SignIn, InAnotherNeighbourhoodTheMenuClosesAndItsRestaurantsShow) {
    AppPhone phone;
    phone.Register({.addresses = {WorkAddress()}});
    Visit(phone);
    phone.Tap(Kozbasi);
    phone.Tap("Adana Dürüm");
    SubmitSignIn(phone);
    // The account's address lies in another neighbourhood than the one picked as a visitor, and
    // the address wins: the open menu goes, and the list changes to the restaurants there.
    phone.Locate(Tencere);
    EXPECT_TRUE(phone.Sees("İŞ "));
    EXPECT_FALSE(phone.Sees(Kozbasi));
    phone.Tap(Tencere);
    phone.Locate("Kuru Fasulye");
}

TEST(SignIn, AnnouncementsAndACorrectionComeOneAfterTheOther) {
    AppPhone phone;
    Address moved = WorkAddress();
    // A code that fits no neighbourhood makes the app ask for the place again. That question must
    // wait until the announcements have been read, so the steps below come in this order.
    moved.neighbourhoodCode = "gone";
    phone.Register({.addresses = {moved}, .hasSeenAnnouncements = false});
    OpenCredentials(phone);
    SubmitSignIn(phone);
    ReadAnnouncements(phone);
    phone.Tap("Beşiktaş");
    phone.Tap("Bebek");
    phone.Tap(Tencere);
    phone.Locate("Kuru Fasulye");
}

TEST(SignIn, AUserWithoutAPhoneCanChangeToAnotherAccount) {
    AppPhone phone({.screen = {450, 1020}});
    phone.Register();
    phone.SignIn({.email = "ali@example.com", .phone = "", .addresses = {WorkAddress()}});
    phone.Open();
    phone.Tap("Hesap");
    phone.Tap("Giriş yap");
    SubmitSignIn(phone, {.password = "yanlis123"});
    phone.Screenshot("credentials_tall");
    ExpectRefusal(phone, "WRONG_PASSWORD");
    // A failed sign-in must not cost the user the account they already had.
    EXPECT_EQ(Firebase().firebaseUser->email, "ali@example.com");

    SubmitSignIn(phone);
    phone.Locate(Kozbasi);
    phone.Tap("Hesap");
    phone.Locate("ayse@example.com");
}

TEST(SignIn, AnAccountWithoutAnAddressIsShownTheCities) {
    AppPhone phone;
    const QString user = phone.Register({.addresses = {}});
    Visit(phone);
    phone.Tap("Siparişler");
    phone.Tap("Hesap");
    SubmitSignIn(phone);
    phone.Locate("ŞEHRİNİ SEÇ");
    // The tabs stay hidden until a place is picked, and are looked for again afterwards.
    EXPECT_FALSE(phone.Sees("Hesap"));

    PickPlace(phone, "Bebek", "Beşiktaş");
    phone.Locate(Tencere);
    phone.Locate("Hesap");
    // The place picked is stored in the backend as the account's first address.
    EXPECT_EQ(phone.backend->Document(local_backend::UserPath(user)).value()["addresses"].size(), 1);
}

} // namespace

TEST(Credentials, KeepEveryKeyTypedWhileTheNumberPageComesClearOfItsLabel) {
    const QString typed = "5321234567";
    constexpr int framesPerKey = 6; // ten keys a second
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.machine.profile.isMobile = false;
        OpenRegistration(phone);
        phone.Touch("Kayıt ol");
        phone.Wait(0.5); // the registration is still being sent, and the number page is yet to slide in
        // Asked anew for each use, because the focus is lost and gained while the pages change. It
        // is null as long as no input field has the focus.
        const auto field = [&] { return dynamic_cast<const InputField*>(phone.scene().input.focus().get()); };
        int frame = 0;
        int sent = 0;
        // The check comes before the next key is sent, so the field has had a frame to take in the
        // last one. With three keys sent it must hold 532. Keys sent before the field had the
        // focus count as well: once it has it, they must be there.
        const auto keys = [&](const QImage&) {
            QString fault = field() && field()->text() != typed.left(sent)
                                ? QString("%1 of %2 keys kept").arg(field()->text().size()).arg(sent)
                                : LabelOverText(phone, "Cep telefonu");
            // The frame count rises only while keys are left, so keys go out at frames 0, 6, 12
            // and so on, the tenth at frame 54.
            if (sent < typed.size() && frame++ % framesPerKey == 0)
                phone.TypeAtOnce(typed.at(sent++).unicode());
            return fault;
        };
        // The focus is part of the condition, or the film could end with the keys sent and the
        // number page not yet there.
        const auto isOver = [&] { return sent == typed.size() && field(); };
        EXPECT_EQ(Film(phone, "phone_typing_" + SizeName(screen), keys, isOver, 10), QStringList());
        phone.WaitUntilIdle();
        ASSERT_TRUE(field());
        EXPECT_EQ(field()->text(), typed);
        phone.Tap("Kod gönder");
        phone.WaitFor("Kodu gir");
    }
}

TEST(Credentials, ShowTheWaitOfARegistrationInItsButton) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        OpenRegistration(phone);
        phone.WaitUntilIdle();
        // Looked up before the press, while the emblem is in sight. The callback then only has to
        // ask whether it is playing.
        const Animation& emblem = *Seen(phone.scene(), "Emblem").at(0).object->Get<Animation>();
        phone.Touch("Kayıt ol");
        // From the press, which the button shows itself, until the emblem answers, something must show that the
        // registration is on its way: a faint shine does not.
        bool isPressed = false, isAnswered = false;
        const auto waitShown = [&](const QImage&) {
            // Both flags stay set once they are set. The wait is judged from the first locked
            // frame until the emblem has first played, even if the lock or the animation stops in
            // between.
            isPressed |= InteractibilityController::IsLocked();
            isAnswered |= emblem.isPlaying();
            return !isPressed || isAnswered || phone.Shows("Spinner") || phone.Shows("Loader")
                       ? QString()
                       : QString("nothing shows that the registration is on its way");
        };
        const auto isOver = [&] { return phone.Sees("Numaranı ekle") && !InteractibilityController::IsLocked(); };
        EXPECT_EQ(Film(phone, "registration_wait_" + SizeName(screen), waitShown, isOver, 15), QStringList());
        // An empty list of faults does not by itself prove that the number page came, so this is
        // asked once more.
        EXPECT_TRUE(isOver());
    }
}
