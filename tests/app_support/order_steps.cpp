/*
 * Plays what happens around an order outside the app, the camera's view and the restaurant's
 * status changes, and fills in the rating form. Changes made in the backend reach the app later,
 * so the steps wait on the app's own state in Root().
 */
#include "app_support/order_steps.h"

#include "local_backend/qr_picture.h"

void ShowToCamera(AppPhone& phone, const QString& text) {
    phone.machine.system.cameraView = local_backend::QrPicture(text);
}

void ScanInvitation(AppPhone& phone, const QString& restaurantCode) {
    ShowToCamera(phone, phone.backend->IssueInvitation({restaurantCode}));
    phone.Tap("Kamerayı aç");
    // Both conditions are needed: no camera runs before the scanner has started one either, and
    // the invitation may be accepted while the camera is still on.
    phone.WaitUntil([&] { return Root().user->isQRCodeComplete() && phone.machine.system.camerasRunning == 0; },
                    "the invitation to be accepted");
    phone.WaitUntilIdle();
}

void MoveOrder(AppPhone& phone, const QString& orderCode, OrderStatus status, const QString& reason) {
    phone.backend->MoveOrder(orderCode, local_backend::OrderStatus(status), reason);
    // The order must already be among the app's orders, since the result of the lookup is used
    // unchecked.
    phone.WaitUntil([&] { return FindByCode(Root().orders(), orderCode)->orderStatus == status; },
                    "the order's new status");
}

void Rate(AppPhone& phone, int taste, int portion) {
    phone.Tap(QString("Taste %1").arg(taste));
    phone.Tap(QString("Portion %1").arg(portion));
    phone.Tap("Puanla");
    phone.WaitUntilIdle();
}
