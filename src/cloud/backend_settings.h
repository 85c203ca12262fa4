#pragma once

#include "cloud/result.h"
#include "codec/json.h"

#include <QMap>
#include <QString>
#include <QUrl>

namespace cloud {

/// Which backend to talk to, and the secrets shared with it.
struct BackendSettings {
    /// The fault is one line that names the file and the key at fault, and never a value.
    static Result<BackendSettings> Load(const QString& path);
    static Result<BackendSettings> FromJson(const codec::Json& json);

    QString projectId;
    QString apiKey;
    QString storageBucket;
    QUrl origin; ///< Where all services answer. Empty for the hosted addresses.
    /// Where the service's own emulators answer, by their names ("auth", "firestore", "functions", "storage"),
    /// in place of `origin` or the hosted address. Each is a loopback "host:port", given as an http address.
    QMap<QString, QUrl> emulators;
    QString passPhrase;
    QString emailSalt;
    QString phoneSalt;
    QString storeId; ///< The app's listing in the store. May be empty.
    double pollSeconds = 2;
};

} // namespace cloud
