#include "model/saved_login.h"

#include "codec/stored_password.h"
#include "platform/device.h"

namespace {

constexpr auto EmailSetting = "Email";
constexpr auto PasswordSetting = "Password";
constexpr auto SessionSetting = "Session";

QString Deciphered(const platform::Device& device, const char* setting) {
    const QString stored = device.settings.GetString(setting);
    return stored.isEmpty() ? QString() : codec::Decrypt(stored, device.profile.identifier).value_or(QString());
}

} // namespace

SavedLogin SavedLogin::Load(const platform::Device& device) {
    return {device.settings.GetString(EmailSetting), Deciphered(device, PasswordSetting),
            Deciphered(device, SessionSetting)};
}

void SavedLogin::Save(platform::Device& device) const {
    device.settings.SetString(EmailSetting, savedEmail);
    device.settings.SetString(PasswordSetting, codec::Encrypt(savedPassword, device.profile.identifier));
    device.settings.SetString(SessionSetting, codec::Encrypt(savedSession, device.profile.identifier));
}
