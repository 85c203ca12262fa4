/*
 * Drives the account page through AppPhone against a local backend, from what the page shows to
 * the deletion of the account. A test prepares the backend, signs in, reaches the page with
 * OpenAccount, and then checks the screen and often what the backend still holds. Failures and
 * lost replies are injected into the backend's calls before the tap that sets them off. Two tests
 * judge frames instead: their callback returns a complaint or an empty string for a frame, and the
 * list that Film gives back must be empty.
 */
#include "app_support/app_phone.h"
#include "app_support/look_steps.h"
#include "engine/paint/screenshot.h"
#include "local_backend/paths.h"
#include "model/saved_login.h"
#include "support/film.h"
#include "support/sight.h"
#include "widgets/widgets.h"

#include <gtest/gtest.h>

namespace {

// The caller signs in first; this opens the app and goes to the page by its tab.
void OpenAccount(AppPhone& phone) {
    phone.Open();
    phone.Tap("Hesap");
    phone.Locate("Hesabım");
}

// Stops short of an answer: the caller taps "Evet" or "Hayır", or, with an order in progress,
// waits for the refusal that comes instead of the question.
void AskToDelete(AppPhone& phone) {
    phone.ScrollTo("Hesabımı sil");
    phone.Tap("Hesabımı sil");
}

/// The least that the card's fill differs, in grey levels, from what shows within three pixels of its top and its
/// sides.
int EdgeContrast(AppPhone& phone, const QString& text) {
    // The text's parent is taken for the card, and its box is scaled from canvas units to the
    // screenshot's pixels. The text must be on the screen already, as its first sighting is used
    // unchecked.
    const SceneObject* card = Seen(phone.scene(), text).at(0).object->parent();
    const auto survey = Survey(phone.scene());
    const QRectF shown = std::ranges::find(survey, card, &Sighting::object)->box;
    const QImage picture = engine::Screenshot(phone.scene());
    const double scale = picture.width() / double(CanvasSize().x);
    const QRect box = QTransform::fromScale(scale, scale).mapRect(shown).toRect();
    const int inset = int(corner::Card * scale);
    const int fill = qGray(picture.pixel(box.center().x(), box.top() + inset));
    // An edge point scores its strongest difference among seven pixels across the edge, so a thin
    // outline is enough to set the card apart. With a fill of 250 and a darkest pixel of 180, the
    // point scores 70.
    const auto contrast = [&](QPoint edge, QPoint inwards) {
        int most = 0;
        for (int step = -3; step <= 3; ++step)
            most = std::max(most, std::abs(qGray(picture.pixel(edge + inwards * step)) - fill));
        return most;
    };
    int least = 255;
    // The weakest point decides, so a single stretch that melts into its surroundings lowers the
    // whole result. The inset keeps the samples away from the corners.
    for (int x = box.left() + inset; x < box.right() - inset; ++x)
        least = std::min(least, contrast({x, box.top()}, {0, 1}));
    for (int y = box.top() + inset; y < box.bottom() - inset; ++y)
        least = std::min({least, contrast({box.left(), y}, {1, 0}), contrast({box.right(), y}, {-1, 0})});
    return least;
}

/// A dark strip right above the card of that text, across most of its width: what lies under the card, cut so thin
/// that it reads as the card's own edge.
QString DarkSliverAbove(AppPhone& phone, const QImage& frame, const QString& text) {
    constexpr float outline = 6; ///< the card's own ring, drawn past its box
    constexpr float reach = 40;
    constexpr int dark = 64;
    const auto seen = Seen(phone.scene(), text);
    if (seen.empty())
        return {};
    const auto survey = Survey(phone.scene());
    const QRectF shown = std::ranges::find(survey, seen[0].object->parent(), &Sighting::object)->box;
    const double scale = frame.width() / double(CanvasSize().x);
    const QRect box = QTransform::fromScale(scale, scale).mapRect(shown).toRect();
    const int inset = int(corner::Card * scale);
    // Climbs row by row from beyond the card's own ring, which would otherwise count as a sliver
    // itself, and never leaves the top of the picture.
    for (int y = box.top() - int(outline * scale); y >= std::max(box.top() - int(reach * scale), 0); --y) {
        int darkPixels = 0;
        for (int x = box.left() + inset; x < box.right() - inset; ++x)
            darkPixels += qGray(frame.pixel(x, y)) < dark;
        // More than four fifths of the row must be dark: of 300 pixels between the insets, 241 are
        // enough (1205 > 1200) and 240 are not.
        if (darkPixels * 5 > (box.width() - 2 * inset) * 4)
            return QString("a dark sliver %1 units above it").arg((box.top() - y) / scale, 0, 'f', 0);
    }
    return {};
}

TEST(Account, ShowsTheLoginTheScoresAndTheInviter) {
    AppPhone phone;
    const QString path = local_backend::UserPath(phone.SignIn());
    codec::Json user = phone.backend->Document(path).value();
    user.update({{"ratingCount", 2}, {"tasteScore", 8.5}, {"portionScore", 10}, {"rewardsSpent", 1500}});
    // Stored before the app opens, so that the page loads these figures; 1500 is then to be shown
    // as "1.5K" and 8.5 as "8.50".
    phone.backend->PutDocument(path, user);
    OpenAccount(phone);
    for (const char* text : {"ayse@example.com", "0532 123 45 67", "••••••••", "8.50", "10.00", "1.5K"})
        EXPECT_TRUE(phone.Sees(text)) << text;
    phone.Screenshot("account");

    phone.Tap("Eye");
    phone.WaitFor("gizli123");
    // Leaving the page and coming back must hide the password that the eye has revealed.
    phone.Tap("Restoranlar");
    phone.Tap("Hesap");
    phone.WaitFor("••••••••");

    phone.Tap("KÖZBAŞI DÜRÜM EVİ");
    phone.Locate("Adana Dürüm");
}

TEST(Account, ANewUserIsAskedToRateAndToScanAnInvitation) {
    AppPhone phone({.screen = {450, 800}, .topInset = 30});
    phone.SignIn({.email = "ayse.nur.karaosmanoglu.yilmaz@posta.universite.example.com", .inviterCode = ""});
    OpenAccount(phone);
    EXPECT_TRUE(phone.Sees("puanladıkça"));
    EXPECT_FALSE(phone.Sees("Lezzet puanım"));
    phone.Screenshot("account_new");
    phone.Tap("QR kodu okut");
    phone.Locate("Kamerayı aç");
}

TEST(Account, AnInviterThatCannotBeLoadedSaysSo) {
    AppPhone phone;
    phone.SignIn({.inviterCode = "gone"});
    OpenAccount(phone);
    phone.Tap("YÜKLENEMEDİ");
    phone.WaitForText("WRONG_NEIGHBOURHOOD");
}

TEST(Account, DeletionEndsOnTheLockedScreenAndTheNextStartIsANewcomers) {
    AppPhone phone;
    const QString user = phone.SignIn();
    OpenAccount(phone);
    AskToDelete(phone);
    phone.Tap("Evet");
    phone.WaitForText("DELETE_COMPLETE");
    phone.Locate("Locker");
    phone.Screenshot("account_deleted");
    EXPECT_EQ(phone.backend->AccountIds(), QStringList());
    EXPECT_FALSE(phone.backend->Document(local_backend::UserPath(user)));
    EXPECT_EQ(SavedLogin::Load(phone.device()).savedPassword, "");

    // Counted after the deletion is through: neither the back button, a tap nor a long wait may
    // get past the locked screen or send another request.
    const auto sent = phone.backend.Sent().size();
    phone.PressBack();
    phone.TapAt({375, 60});
    phone.Wait(40);
    EXPECT_TRUE(phone.Sees("Locker"));
    EXPECT_EQ(phone.backend.Sent().size(), sent);

    phone.Restart();
    phone.Locate("ŞEHRİNİ SEÇ");
}

TEST(Account, ADeletionWhoseReplyIsLostEndsAsADeletionDoes) {
    // Either way the app gets no usable reply to its deletion, yet the account is gone from the
    // backend, so it must end as after a plain success. Each round has a phone of its own, because
    // the account can be deleted just once.
    for (const Mishap& lost : {Mishap::FailReply(0), Mishap::DropReply()}) {
        AppPhone phone;
        phone.SignIn();
        OpenAccount(phone);
        phone.backend.Inject("call delete", lost, 1);
        AskToDelete(phone);
        phone.Tap("Evet");
        phone.WaitFor(AppStrings::Get("DELETE_COMPLETE"), 90);
        phone.Locate("Locker");
        EXPECT_EQ(phone.backend->AccountIds(), QStringList());
        EXPECT_EQ(SavedLogin::Load(phone.device()).savedPassword, "");
        phone.Restart();
        phone.Locate("ŞEHRİNİ SEÇ");
    }
}

TEST(Account, ItsTopLineFadesOutRatherThanBeingCutAsThePageScrolls) {
    constexpr int steps = 40;
    constexpr float step = -7; // units a frame, not a multiple of a line
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        OpenAccount(phone);
        const Vector2 middle = phone.Locate("BİLGİLERİM");
        int turned = 0;
        const auto wheeled = [&](const QImage& frame) {
            // Forty frames at 7 units make 280 units of scrolling; the frames after that are still
            // checked while the page comes to rest.
            if (turned++ < steps)
                phone.scene().input.Wheel(middle, {0, step});
            return CutAtTop(phone, frame, "Eye");
        };
        EXPECT_EQ(Film(phone, "account_scrolling_" + SizeName(screen), wheeled, 1.5), QStringList());
    }
}

TEST(Account, TheDeletionQuestionStandsApartFromWhatLiesUnderIt) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        OpenAccount(phone);
        phone.ScrollTo("Hesabımı sil");
        phone.Touch("Hesabımı sil");
        const QString question = AppStrings::Get("DELETE");
        // Judged once it has faded in: until then, what lies under it shows through by design.
        const auto apart = [&](const QImage& frame) {
            const auto seen = Seen(phone.scene(), question);
            const Ref<CanvasGroup> fade = seen.empty() ? nullptr : seen[0].object->parent()->Get<CanvasGroup>();
            // A question that is not there yet, or is still fading in, raises no complaint. The
            // check for the question after the film is therefore needed: without it, a question
            // that never appeared would pass.
            if (!fade || fade->alpha() < 1)
                return QString();
            const int contrast = EdgeContrast(phone, question);
            // The sliver is looked for only when the edge itself has enough contrast, so a frame
            // gives one complaint at most.
            return contrast < 64 ? QString("its edge stands %1 grey levels apart").arg(contrast)
                                 : DarkSliverAbove(phone, frame, question);
        };
        EXPECT_EQ(Film(phone, "account_delete_" + SizeName(screen), apart, 1.5), QStringList());
        EXPECT_TRUE(phone.Sees(question));
        phone.Screenshot("account_delete_" + SizeName(screen));
    }
}

TEST(Account, ADeletionThatIsDeclinedFailsOrMeetsAnOrderKeepsTheAccount) {
    AppPhone phone;
    const QString user = phone.SignIn();
    // Held from the start, so that the order placed further down is still in progress when the
    // deletion is asked for.
    phone.backend->HoldKitchen();
    OpenAccount(phone);
    AskToDelete(phone);
    phone.Tap("Hayır");

    phone.backend.Inject("call delete", Mishap::Fail(), 1);
    AskToDelete(phone);
    phone.Tap("Evet");
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    phone.Locate("ayse@example.com");

    phone.PlaceOrder();
    phone.Tap("Hesap");
    AskToDelete(phone);
    phone.WaitForText("ORDER_IN_PROGRESS_3");
    // Of the three attempts, just the failed one reached the backend: the declined one and the one
    // that met an order sent no deletion.
    EXPECT_EQ(phone.backend.Sent("call delete").size(), 1);
    EXPECT_EQ(phone.backend->AccountIds(), QStringList{user});
}

} // namespace
