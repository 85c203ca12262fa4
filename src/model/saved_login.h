#pragma once

#include <QString>

namespace platform {
struct Device;
}

/// The e-mail and the typed password with which the next start signs in, and the refresh token of the last session,
/// with which it signs in first, for no stranger's wrong passwords hold that up. Both secrets are stored enciphered.
struct SavedLogin {
    QString savedEmail;
    QString savedPassword;
    QString savedSession;

    /// What is not stored, or was enciphered on another device, reads as empty.
    static SavedLogin Load(const platform::Device& device);
    void Save(platform::Device& device) const;

    bool isComplete() const { return !savedEmail.isEmpty() && !savedPassword.isEmpty(); }
};
