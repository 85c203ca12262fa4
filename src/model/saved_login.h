#pragma once

#include <QString>

namespace platform {
struct Device;
}

/// The e-mail and the typed password with which the next start signs in. The password is stored enciphered.
struct SavedLogin {
    QString savedEmail;
    QString savedPassword;

    /// What is not stored, or was enciphered on another device, reads as empty.
    static SavedLogin Load(const platform::Device& device);
    void Save(platform::Device& device) const;

    bool isComplete() const { return !savedEmail.isEmpty() && !savedPassword.isEmpty(); }
};
