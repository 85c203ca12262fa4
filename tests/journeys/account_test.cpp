#include "app_support/app_phone.h"
#include "local_backend/paths.h"
#include "model/saved_login.h"

#include <gtest/gtest.h>

namespace {

void OpenAccount(AppPhone& phone) {
    phone.Open();
    phone.Tap("Hesap");
    phone.Locate("Hesabım");
}

void AskToDelete(AppPhone& phone) {
    phone.ScrollTo("Hesabımı sil");
    phone.Tap("Hesabımı sil");
}

TEST(Account, ShowsTheLoginTheScoresAndTheInviter) {
    AppPhone phone;
    const QString path = local_backend::UserPath(phone.SignIn());
    codec::Json user = phone.backend->Document(path).value();
    user.update({{"ratingCount", 2}, {"tasteScore", 8.5}, {"portionScore", 10}, {"rewardsSpent", 1500}});
    phone.backend->PutDocument(path, user);
    OpenAccount(phone);
    for (const char* text : {"ayse@example.com", "0532 123 45 67", "••••••••", "8.50", "10.00", "1.5K"})
        EXPECT_TRUE(phone.Sees(text)) << text;
    phone.Screenshot("account");

    phone.Tap("Eye");
    phone.WaitFor("gizli123");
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

    const auto sent = phone.backend.Sent().size();
    phone.PressBack();
    phone.TapAt({375, 60});
    phone.Wait(40);
    EXPECT_TRUE(phone.Sees("Locker"));
    EXPECT_EQ(phone.backend.Sent().size(), sent);

    phone.Restart();
    phone.Locate("ŞEHRİNİ SEÇ");
}

TEST(Account, ADeletionThatIsDeclinedFailsOrMeetsAnOrderKeepsTheAccount) {
    AppPhone phone;
    const QString user = phone.SignIn();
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
    EXPECT_EQ(phone.backend.Sent("call delete").size(), 1);
    EXPECT_EQ(phone.backend->AccountIds(), QStringList{user});
}

} // namespace
