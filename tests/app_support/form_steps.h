#pragma once

#include "app_support/app_phone.h"

// Each begins on the open form that it fills.

/// On the registration panel: the fields, the privacy text and the button. It does not wait for the outcome.
void SubmitRegistration(AppPhone& phone, const Customer& customer = {});
/// On the phone panel: the number and the code that was sent to it. Ends when the credentials have closed.
void VerifyPhone(AppPhone& phone, const QString& number = Customer().phone);
/// Both of these.
void RegisterAndVerify(AppPhone& phone, const Customer& customer = {});
/// On the registration or the sign-in panel. Ends when the app takes input again, whatever the outcome.
void SubmitSignIn(AppPhone& phone, const Customer& customer = {});
/// Fills either address form, ticks the first one's box, and saves. Ends when the app takes input again.
void NameAddress(AppPhone& phone, const QString& name = "Ev", const QString& details = "Lale Sok. No 4 D 2");
