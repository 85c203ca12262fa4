#pragma once

#include "local_backend/failure.h"

#include <QLockFile>
#include <QString>

#include <optional>

/// Where the app keeps its own files, held for one run alone: two would overwrite each other's settings and caches.
/// It lies inside the data folder, as the app deletes files there and --data may name a folder that holds the user's.
class PhoneFolder {
public:
    /// Throws std::runtime_error, with a line fit to show, when another run holds it.
    explicit PhoneFolder(const QString& dataFolder);

    const QString& path() const { return _path; }
    /// Why the folder cannot be used, if it cannot: a full disk, or a folder that cannot be made or written.
    const std::optional<local_backend::DataFault>& fault() const { return _fault; }

private:
    QString _path;
    QLockFile _lock;
    std::optional<local_backend::DataFault> _fault;
};
