#pragma once

#include <QLockFile>
#include <QString>

/// Where the app keeps its own files, held for one run alone: two would overwrite each other's settings and caches.
/// It lies inside the data folder, as the app deletes files there and --data may name a folder that holds the user's.
class PhoneFolder {
public:
    /// Throws std::runtime_error, with a line fit to show, when the folder cannot be written or another run holds it.
    explicit PhoneFolder(const QString& dataFolder);

    const QString& path() const { return _path; }

private:
    QString _path;
    QLockFile _lock;
};
