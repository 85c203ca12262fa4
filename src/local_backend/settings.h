#pragma once

#include "codec/fields.h"

#include <QString>

namespace local_backend {

/// What a client must know. Drawn at the first start and kept with the data.
struct Settings {
    QString projectId;
    QString apiKey;
    QString storageBucket;
    QString passPhrase;
    QString emailSalt;
    QString phoneSalt;

    static Settings Draw();
    static codec::Fields<Settings> StoredFields();

    /// The content of a settings file for this backend, served at `origin`.
    codec::Json FileContent(const QString& origin) const;
};

} // namespace local_backend
