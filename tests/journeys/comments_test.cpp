/*
 * Reads and writes comments on a food as a user whose past orders are planted at the backend, and
 * covers the full screen text field in a test of its own. Three orders of a food are enough to
 * comment on it and two are not, so the two foods in the history fall on either side of that rule.
 * Expectations look at the visible texts and at how many comment calls went out.
 */
#include "app_support/menu_steps.h"
#include "shell/shell.h"
#include "widgets/theme.h"

#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

/// Opens Közbaşı's menu for a user who has ordered its dürüm three times and its soup twice.
void OpenAsRegular(AppPhone& phone) {
    const QString user = phone.SignIn();
    phone.backend->PutDocument("users/" + user + "/other/history",
                               {{small::AdanaDurum.toStdString(), 3}, {small::Mercimek.toStdString(), 2}});
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
}

void OpenComments(AppPhone& phone) {
    phone.Tap("Comments");
    phone.Locate("Yorum yaz");
}

TEST(Comments, ARegularReadsWritesAndRewrites) {
    AppPhone phone;
    OpenAsRegular(phone);
    phone.Tap("Adana Dürüm");
    OpenComments(phone);
    phone.Screenshot("comments");
    // Greater y is higher on the screen, so this fixes the order of the two comments.
    EXPECT_GT(phone.Locate("Mahallenin en iyisi").y, phone.Locate("Yanında ayran şart.").y);

    phone.Tap("Yorum yaz");
    // The tag must survive as plain text, while the spaces at both ends are trimmed, as the
    // expected texts below show.
    phone.Type(" <b>Nefis ");
    EXPECT_TRUE(phone.Sees("Nasıl buldun?")) << "another user's comment is not offered";
    phone.PressKey(Qt::Key_Return);
    // A description of nothing but spaces counts as empty, so Gönder must not make a call.
    phone.Type("  ");
    phone.Tap("Gönder");
    EXPECT_TRUE(phone.backend.Sent("call comment").empty());
    phone.Fill("Description", "Yine söylerim. ");
    phone.Screenshot("comment_editor");
    phone.Tap("Gönder");
    phone.Tap(AppStrings::Get("COMMENT"));

    phone.PressBack();
    OpenComments(phone);
    const QList<QString> own{"<b>Nefis", "Yine söylerim."};
    EXPECT_THAT(phone.VisibleTexts(), IsSupersetOf(own));
    phone.Tap("Yorum yaz");
    phone.Locate("Gönder");
    // The editor opens with the user's earlier comment filled in, ready to be rewritten.
    EXPECT_THAT(phone.VisibleTexts(), IsSupersetOf(own));

    phone.PressBack();
    phone.PressBack();
    phone.Locate("Sepete ekle");
    // One successful send in total; looking at the comment again and backing out adds none.
    EXPECT_EQ(phone.backend.Sent("call comment").size(), 1);
}

TEST(Comments, AnEmptyListSaysSoAndTwoOrdersAreTooFewToWrite) {
    AppPhone phone;
    OpenAsRegular(phone);
    phone.Tap("Mercimek Çorbası");
    OpenComments(phone);
    // Opened twice so that a message added again on reopening would be counted as two.
    phone.Tap("Close");
    OpenComments(phone);
    EXPECT_EQ(phone.VisibleTexts().filter("henüz yorum").size(), 1);
    phone.Tap("Yorum yaz");
    phone.Locate(AppStrings::Get("COMMENT_MIN"));
    phone.Screenshot("comments_empty");
    EXPECT_FALSE(phone.Sees("Gönder"));
}

TEST(Comments, FailuresAreToldAndLeaveTheListOpen) {
    AppPhone phone;
    OpenAsRegular(phone);
    phone.Tap("Adana Dürüm");
    OpenComments(phone);
    phone.PressBack();
    // The pattern covers both reading and sending. It is set after the list has loaded once, so
    // comments kept from that visit would show up in the check below.
    phone.backend.Inject("get .*/comments/|call comment", Mishap::Fail());
    phone.Tap("Comments");
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    EXPECT_FALSE(phone.Sees("Mahallenin en iyisi"));

    // A failed read does not stop the user from writing; the send then fails on its own, and the
    // list remains.
    phone.Tap("Yorum yaz");
    phone.Type("Nefis");
    phone.Fill("Description", "Yine söylerim.");
    phone.Tap("Gönder");
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    phone.Locate("Yorum yaz");
}

TEST(TextField, GivesTheLimitedTextWhenConfirmedAndOtherwiseTheOriginal) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    QStringList answers;
    FullScreenHost& host = *Root().fullScreenController;
    host.OnTextFieldClosed.Add([&](const QString& text) { answers << text; });
    const std::function<void()> ways[] = {
        [&] {
            phone.Screenshot("text_field");
            phone.Tap("Tamam");
        },
        [&] { phone.Tap("Close"); },
        [&] { phone.PressBack(); },
    };
    for (const auto& close : ways) {
        // Typing adds to the given text: Zili has 4 characters and the next word with its space 9,
        // which fills the limit of 13 and cuts off the rest.
        host.ShowTextField("Zili", "Sipariş notu", style::Regular, color::Ink, 13);
        phone.Type(" çalmayın lütfen");
        close();
        phone.WaitForNo("Tamam");
        phone.WaitUntilIdle();
    }
    // One answer for each way of closing: confirming gives the limited text, while Close and the
    // back key return the original.
    EXPECT_EQ(answers, (QStringList{"Zili çalmayın", "Zili", "Zili"}));
}

} // namespace
