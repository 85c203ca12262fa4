/*
 * Fills in and sends the account, phone and address forms by their labels and field names.
 * RegisterAndVerify joins two steps: SubmitRegistration returns without waiting, and VerifyPhone
 * goes on from the phone panel.
 */
#include "app_support/form_steps.h"

void SubmitRegistration(AppPhone& phone, const Customer& customer) {
    phone.Fill("E-posta", customer.email);
    phone.Fill("Şifre", customer.password);
    phone.Fill("Şifre (tekrar)", customer.password);
    phone.Tap("Gizlilik metnini okudum");
    phone.ScrollTo("Kabul ediyorum");
    phone.Tap("Kabul ediyorum");
    phone.Tap("Kayıt ol");
}

void VerifyPhone(AppPhone& phone, const QString& number) {
    phone.Fill("Cep telefonu", number);
    phone.Tap("Kod gönder");
    phone.WaitFor("Kodu gir");
    // Read only after the code panel has come up, so that it is the code sent for this number.
    phone.Fill("Code", phone.backend.lastSmsCode());
    phone.Tap("Doğrula");
    phone.WaitForNo("Kodu gir");
    phone.WaitUntilIdle();
}

void RegisterAndVerify(AppPhone& phone, const Customer& customer) {
    SubmitRegistration(phone, customer);
    VerifyPhone(phone, customer.phone);
}

void SubmitSignIn(AppPhone& phone, const Customer& customer) {
    phone.Locate("E-posta");
    // This text marks the registration panel, where the first tap on "Giriş yap" only switches to
    // the sign-in panel; the second one below sends the form.
    if (phone.Sees("Aramıza katıl"))
        phone.Tap("Giriş yap");
    phone.Fill("E-posta", customer.email);
    phone.Fill("Şifre", customer.password);
    phone.Tap("Giriş yap");
    phone.WaitUntilIdle();
}

void NameAddress(AppPhone& phone, const QString& name, const QString& details) {
    phone.Fill("AddressName", name);
    phone.Tap("Açık adres");
    phone.Fill("TextArea", details);
    phone.Tap("Tamam");
    phone.Locate("Kaydet");
    // Only one of the two address forms has this box, so it is ticked only where it shows.
    if (phone.Sees("onaylıyorum"))
        phone.Tap("onaylıyorum");
    phone.Tap("Kaydet");
    phone.WaitUntilIdle();
}
