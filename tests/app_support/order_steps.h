#pragma once

#include "app_support/app_phone.h"

/// Holds a QR code with this text before the phone's camera.
void ShowToCamera(AppPhone& phone, const QString& text);
/// On the open scanner: scans a fresh invitation of that restaurant. Ends when the scanner has closed.
void ScanInvitation(AppPhone& phone, const QString& restaurantCode = small::Kozbasi);

/// Moves the order in the backend, and waits until the app has heard of it.
void MoveOrder(AppPhone& phone, const QString& orderCode, OrderStatus status, const QString& reason = {});
/// On the open rating form: chooses the two scores, each an even number up to 10, and sends them.
void Rate(AppPhone& phone, int taste = 10, int portion = 8);
