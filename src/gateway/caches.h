#pragma once

#include "codec/fields.h"
#include "engine/resources/sprite.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

/// Tells which version a request is compared with, and whether it must bring a text or a picture.
enum class CacheType { TEXT, LOGO, BANNER, FOOD, INVITER };

/// A file of the storage, in memory.
struct WWW {
    /// Null when the bytes are not what that type needs: a text that is not empty, or a picture that is not cut off.
    static std::shared_ptr<const WWW> Of(CacheType cacheType, const QByteArray& bytes);

    QByteArray bytes;
    engine::Sprite sprite; ///< empty for a text

    QString text() const { return QString::fromUtf8(bytes); }
};

struct Cache {
    static constexpr int NoVersion = -1;

    QString name; ///< the storage path
    int version = NoVersion;
    /// The CRC-32 of the kept file, in upper-case hex; empty in an index written before it was kept, so that the file
    /// is fetched again.
    QString checksum;

    // Not stored.
    double timer = 0; ///< the engine time at which `www` was loaded
    std::shared_ptr<const WWW> www;

    static codec::Fields<Cache> StoredFields();
    static QString ChecksumOf(const QByteArray& bytes);
};

/// The index of the files that are kept on the device.
struct Caches {
    static constexpr auto FileName = "Caches.json";

    QList<Cache> all;

    static codec::Fields<Caches> StoredFields();
};
