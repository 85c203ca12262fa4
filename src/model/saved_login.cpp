#include "model/saved_login.h"

#include "codec/stored_password.h"
#include "platform/device.h"

namespace {

constexpr auto EmailSetting = "Email";
constexpr auto PasswordSetting = "Password";

} // namespace

SavedLogin SavedLogin::Load(const platform::Device& device) {
    const QString stored = device.settings.GetString(PasswordSetting);
    const auto password = stored.isEmpty() ? std::nullopt : codec::Decrypt(stored, device.profile.identifier);
    return {device.settings.GetString(EmailSetting), password.value_or(QString())};
}

void SavedLogin::Save(platform::Device& device) const {
    device.settings.SetString(EmailSetting, savedEmail);
    device.settings.SetString(PasswordSetting, codec::Encrypt(savedPassword, device.profile.identifier));
}
