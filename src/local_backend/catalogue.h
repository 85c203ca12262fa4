#pragma once

#include "codec/json.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace local_backend {

/// What a backend holds before its first user arrives.
struct Catalogue {
    std::map<QString, codec::Json> documents; ///< Plain JSON, by document path.
    std::map<QString, QByteArray> files;      ///< By storage path.
};

} // namespace local_backend
