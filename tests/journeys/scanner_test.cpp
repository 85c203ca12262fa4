/*
 * Takes a customer without an invitation through the scanner: the page that explains it, the
 * camera page, and the return once a code is accepted. Codes are held up to a simulated camera,
 * whose permission and faults a test sets on the system object. Requests to the backend are
 * counted, to tell codes refused on the phone from those that the backend refuses. The film test
 * watches every frame of the same path on several screens.
 */
#include "app_support/basket_steps.h"
#include "app_support/menu_steps.h"
#include "app_support/order_steps.h"
#include "codec/invitation.h"
#include "local_backend/paths.h"
#include "support/film.h"
#include "support/sight.h"

#include <gtest/gtest.h>

using platform::Camera;
using platform::Permission;

namespace {

const QString ScanButton = "Kamerayı aç";
const QString CameraPage = "Kodu çerçeveye getir";

class Scanner : public testing::Test {
protected:
    // Goes as far as the page with the button; the camera does not run yet.
    void OpenScanner() {
        phone.Open();
        phone.Tap("Hesap");
        phone.Tap("Sipariş vermek için bir restoranın daveti gerekir.");
        phone.Locate(ScanButton);
    }

    /// Waits for the toast, and taps it away.
    void Read(const QString& textCode) {
        phone.WaitForText(textCode);
        // The tap also carries out what the toast leads to, such as opening the system's settings.
        // Waiting for it to go keeps the next Read from finding the same toast.
        phone.Tap(AppStrings::Get(textCode));
        phone.WaitForNo(AppStrings::Get(textCode));
    }

    // A running total over the whole test, not the calls since the last code.
    size_t calls() const { return phone.backend.Sent("call QR").size(); }

    // Declared first, because the reference below points into it and the user signs in through it.
    AppPhone phone;
    TestSystem& system = phone.machine.system;
    const QString user = phone.SignIn({.inviterCode = ""});
};

} // namespace

TEST(ScannerFilm, ShowsOneCloseButtonAtATimeAsItOpensTurnsToTheCameraAndCloses) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn({.inviterCode = ""});
        phone.Open();
        OpenMenu(phone, "Közbaşı Dürüm Evi");
        AddFood(phone, "Adana Dürüm");
        phone.Tap("Sepetim");
        phone.Touch("Siparişi tamamla");
        // Gives the fault of one frame, or nothing; Film gathers these, so an empty list means
        // that no frame was wrong.
        const auto oneClose = [&](const QImage&) { return TwoCloseButtons(phone.scene()); };
        const auto still = [] { return !InteractibilityController::IsLocked(); };
        const auto shown = [&] { return still() && phone.Sees(ScanButton); };
        const QString size = SizeName(screen);
        EXPECT_EQ(Film(phone, "scanner_opening_" + size, oneClose, shown, 5), QStringList());
        // A film without faults does not prove that the page opened, so that is checked
        // separately.
        ASSERT_TRUE(shown());

        phone.Touch(ScanButton);
        const auto aside = [&] { return still() && phone.Sees(CameraPage); };
        EXPECT_EQ(Film(phone, "scanner_aside_" + size, oneClose, aside, 5), QStringList());
        ASSERT_TRUE(aside());

        ShowToCamera(phone, phone.backend->IssueInvitation());
        // The invitation must have arrived, the lock be released and the page be gone; any one of
        // these alone could come too early.
        const auto closed = [&] { return Root().user->isQRCodeComplete() && still() && !phone.Sees(CameraPage); };
        EXPECT_EQ(Film(phone, "scanner_closing_" + size, oneClose, closed, 10), QStringList());
        EXPECT_TRUE(phone.Sees("Siparişi tamamla"));
    }
}

TEST_F(Scanner, AnInvitationMakesTheUserTheRestaurantsClient) {
    OpenScanner();
    phone.Screenshot("scanner_information");
    EXPECT_EQ(system.camerasRunning, 0);

    ScanInvitation(phone, small::Nuri);

    EXPECT_FALSE(phone.Sees(CameraPage));
    // The backend's record and the app's own user must both name the restaurant.
    EXPECT_EQ(codec::MemberText(*phone.backend->Document(local_backend::UserSecretPath(user)), "inviterRestaurantCode"),
              small::Nuri);
    EXPECT_EQ(Root().user->inviterRestaurant.value().name, "Fırıncı Nuri Usta");
    EXPECT_FALSE(phone.Sees("Sipariş vermek için bir restoranın daveti gerekir."));
    EXPECT_EQ(calls(), 1u);
}

TEST_F(Scanner, EachWrongCodeIsExplainedAndTheCameraGoesOn) {
    const QString good = phone.backend->IssueInvitation({small::Kozbasi});
    // Written with the backend's own salt but never issued, so the phone finds nothing wrong with
    // it and the backend has to refuse it.
    const codec::Invitation unknown{"B01", small::Kozbasi, QString(17, 'x')};
    const struct {
        QString text;
        const char* refusal;
        size_t callsSoFar;
    } cases[] = {
        {"https://example.com/menu", "INVALID_QR_CODE", 0},
        {good.left(48), "INVALID_QR_CODE", 0},
        {good.left(48) + '0' + good.mid(48), "INVALID_QR_CODE", 0},
        {unknown.ToText(phone.backend.settings().phoneSalt), "WRONG_QR_CODE", 1},
        {phone.backend->IssueInvitation({.days = 0}), "WRONG_QR_DATETIME", 2},
        {phone.backend->IssueInvitation({.uses = 0}), "WRONG_QR_COUNTER", 3},
    };
    OpenScanner();
    phone.Tap(ScanButton);
    for (const auto& [text, refusal, callsSoFar] : cases) {
        ShowToCamera(phone, text);
        Read(refusal);
        EXPECT_EQ(calls(), callsSoFar) << text.toStdString();
    }
    phone.Screenshot("scanner_camera");

    phone.Wait(5);
    EXPECT_EQ(calls(), 3u) << "the code that stays in sight is not sent again";
    // The back key does not leave the camera page; the close button does, as the next test shows.
    phone.PressBack();
    phone.Wait(1);
    EXPECT_TRUE(phone.Sees(CameraPage));

    ShowToCamera(phone, good);
    phone.WaitForNo(CameraPage);
    EXPECT_EQ(Root().user->inviterRestaurantCode, small::Kozbasi);
}

TEST_F(Scanner, ACodeThatFailedForWantOfANetworkWorksWhenTheCameraOpensAgain) {
    // Held up before the camera starts, so it is read as soon as the camera runs.
    ShowToCamera(phone, phone.backend->IssueInvitation());
    phone.backend.Inject("call QR", Mishap::Fail(0), 1);
    OpenScanner();
    phone.Tap(ScanButton);
    Read("OOPS_ERROR");
    phone.Tap("Close");
    phone.WaitUntilIdle();
    EXPECT_EQ(system.camerasRunning, 0);

    phone.Tap("Sipariş vermek için bir restoranın daveti gerekir.");
    // The same code is still in sight. A code is not sent twice while the camera stays open, but
    // opening it again must give the failed one another try.
    phone.Tap(ScanButton);
    phone.WaitUntil([] { return Root().user->isQRCodeComplete(); }, "the invitation");
}

TEST_F(Scanner, ARefusedCameraLeadsToTheSettingsAndIsAskedForAgainAfterARestart) {
    OpenScanner();
    system.cameraPermission = Permission::Refused;
    phone.Tap(ScanButton);
    Read("CAMERA_REQUIRED");
    EXPECT_EQ(system.settingsOpened, 0);

    system.cameraPermission = Permission::RefusedForGood;
    phone.Tap(ScanButton);
    // The permission is granted while the app runs, yet the second tap still brings the refusal
    // and no camera. The app asks again once it is opened anew.
    system.cameraPermission = Permission::Granted;
    phone.Tap(ScanButton);
    Read("CAMERA_REQUIRED_ANDROID");
    EXPECT_EQ(system.settingsOpened, 1);
    EXPECT_EQ(system.camerasRunning, 0);

    OpenScanner();
    ScanInvitation(phone);
}

TEST_F(Scanner, AToastThatTakesThePlaceOfTheRefusalLeadsNowhere) {
    OpenScanner();
    system.cameraPermission = Permission::RefusedForGood;
    phone.Tap(ScanButton);
    phone.WaitForText("CAMERA_REQUIRED_ANDROID");
    phone.Tap("Close");
    phone.Tap("Restoranlar");
    phone.backend.Inject("get .*" + small::Kozbasi, Mishap::Fail());
    // Without the refusal still on screen, the next toast would replace nothing and the test would
    // prove nothing.
    ASSERT_TRUE(phone.Sees(AppStrings::Get("CAMERA_REQUIRED_ANDROID")));
    phone.Tap("Közbaşı Dürüm Evi");
    // This taps the toast that took its place; the settings must stay closed.
    Read("OOPS_ERROR");
    EXPECT_EQ(system.settingsOpened, 0);
}

TEST_F(Scanner, ACameraThatFailsSaysSoAndLeadsBackToTheFirstPage) {
    OpenScanner();
    system.cameraFault = Camera::Fault::NoPicture;
    phone.Tap(ScanButton);
    Read("CAMERA_NO_PICTURE");

    system.cameraFault = Camera::Fault::None;
    phone.Tap(ScanButton);
    phone.Locate(CameraPage);
    // The fault now strikes a camera that already runs: it must stop and give way to the first
    // page.
    system.cameraFault = Camera::Fault::Missing;
    Read("CAMERA_MISSING");
    EXPECT_TRUE(phone.Sees(ScanButton));
    EXPECT_EQ(system.camerasRunning, 0);

    // Unlike the camera page, the first page does close with the back key.
    phone.PressBack();
    phone.WaitForNo(ScanButton);
}
