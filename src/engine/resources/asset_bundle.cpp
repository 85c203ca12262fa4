/*
 * Opens a Qt resource file as a set of files held in memory. Directory first walks the file tree
 * in the raw bytes and lists its paths, and only then does Unpack register the bytes with
 * QResource, copy out each file and unregister them. Any failure on the way fails the whole
 * bundle, so Open gives either all the files or null.
 */
#include "engine/resources/asset_bundle.h"

#include "platform/files.h"

#include <QDebug>
#include <QResource>
#include <QScopeGuard>
#include <QStringList>

#include <vector>

namespace engine {

namespace {

constexpr qint64 MostBytes = 256 << 20;
constexpr qsizetype LongestPath = 1024;

/// Qt follows the offsets in a resource file unchecked, so each is followed here first.
class Directory {
public:
    // Keeps a reference, so the bytes must outlive it.
    explicit Directory(const QByteArray& bytes) : _bytes(bytes) {}

    /// The path of every file, or none when anything points outside the bundle.
    std::optional<QStringList> List() {
        const qint64 version = _Number(4, 4);
        if (!_bytes.startsWith("qres") || version < 1 || version > 3)
            return std::nullopt;
        const qint64 tree = _Number(8, 4);
        const qint64 data = _Number(12, 4);
        const qint64 names = _Number(16, 4);
        const qint64 nodeSize = version == 1 ? 14 : 22;

        QStringList files;
        // Each folder's children are taken off the number of nodes the file has room for, so
        // nested folders cannot make the walk grow without end.
        qint64 nodesLeft = _bytes.size() / nodeSize;
        std::vector<std::pair<qint64, QString>> waiting{{0, {}}};
        while (!waiting.empty() && _isSound) {
            auto [index, path] = waiting.back();
            waiting.pop_back();
            const qint64 node = tree + index * nodeSize;
            const bool isFolder = _Number(node + 4, 2) & FolderFlag;
            if (index > 0)
                path += '/' + _Name(names + _Number(node, 4));
            // Index 0 is the root, which has no name and must be a folder.
            _isSound &= _Holds(node, nodeSize) && (isFolder || index > 0) && path.size() <= LongestPath;

            if (isFolder) {
                const qint64 count = _Number(node + 6, 4);
                const qint64 first = _Number(node + 10, 4);
                nodesLeft -= count;
                // Children must come after their folder, which rules out loops.
                _isSound &= nodesLeft >= 0 && (count == 0 || first > index);
                for (qint64 child = first; _isSound && child < first + count; ++child)
                    waiting.emplace_back(child, path);
            } else {
                const qint64 content = data + _Number(node + 10, 4);
                _isSound &= _Holds(content + 4, _Number(content, 4));
                files << path;
            }
        }
        return _isSound ? std::optional(files) : std::nullopt;
    }

private:
    static constexpr int FolderFlag = 2;

    // Offsets are built from 32-bit numbers held in 64 bits, so they neither overflow nor go
    // negative.
    bool _Holds(qint64 offset, qint64 length) const { return offset + length <= _bytes.size(); }

    qint64 _Number(qint64 offset, int length) {
        _isSound &= _Holds(offset, length);
        qint64 number = 0;
        // Big-endian. Once a read falls outside, every number is 0 and _isSound stays false, so
        // callers may read on and check later.
        for (int i = 0; _isSound && i < length; ++i)
            number = number << 8 | quint8(_bytes[offset + i]);
        return number;
    }

    /// A name is its length, a hash of four bytes, and UTF-16.
    QString _Name(qint64 offset) {
        QString name;
        for (qint64 i = 0, length = _Number(offset, 2); _isSound && i < length; ++i)
            name += QChar(char16_t(_Number(offset + 6 + 2 * i, 2)));
        return name;
    }

    const QByteArray& _bytes;
    bool _isSound = true;
};

std::optional<QHash<QString, QByteArray>> Unpack(const QByteArray& bytes) {
    const QString root = "/opening-bundle";
    const auto* start = reinterpret_cast<const uchar*>(bytes.constData());
    const auto paths = Directory(bytes).List();
    if (!paths || !QResource::registerResource(start, root))
        return std::nullopt;
    // Must run while `bytes` is still there, as QResource reads from it directly.
    const auto unregister = qScopeGuard([&] { QResource::unregisterResource(start, root); });

    QHash<QString, QByteArray> files;
    qint64 bytesLeft = MostBytes;
    for (const QString& path : *paths) {
        const QResource resource(':' + root + path);
        const qint64 size = resource.uncompressedSize();
        // The total is checked before unpacking, so a small bundle cannot swell past MostBytes.
        if (!resource.isValid() || size < 0 || size > bytesLeft)
            return std::nullopt;
        bytesLeft -= size;
        const QByteArray content = resource.uncompressedData();
        // A differing size means the content did not unpack in full.
        if (content.size() != size)
            return std::nullopt;
        // A deep copy: what was stored uncompressed still points into `bytes`.
        files.insert(path.mid(1), QByteArray(content.constData(), size));
    }
    return files;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const QString& file) {
    const auto bytes = platform::ReadFile(file);
    auto files = bytes ? Unpack(*bytes) : std::nullopt;
    if (!files) {
        qWarning() << "The asset bundle" << file << (bytes ? "is damaged" : "cannot be read");
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_files = std::move(*files);
    return bundle;
}

AssetReader AssetBundle::_Reader() const {
    // The reader holds `this`, so it must not outlive the bundle.
    return [this](const QString& file) { return _files.contains(file) ? std::optional(_files[file]) : std::nullopt; };
}

} // namespace engine
