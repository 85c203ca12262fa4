#pragma once

#include <QImage>

#include <array>
#include <map>
#include <memory>

namespace engine {

/// Names a piece by all that it is made from.
struct PieceKey {
    enum class Kind { Disc, Hole, Stencil, Fade, Shadow, Tinted, Rounded, Picture, Drawing };

    Kind kind;
    std::array<qint64, 5> measures{};
    /// The sprite's source or the drawing. Its pieces are let go when it is.
    std::weak_ptr<const void> owner;

    bool HasOwnerOf(const PieceKey& other) const;
    bool operator<(const PieceKey& other) const;
};

/// Images that are made once and copied on every frame. Beyond its budget, those longest unused are let go.
class PieceCache {
public:
    explicit PieceCache(qsizetype budgetBytes) : _budget(budgetBytes) {}

    const QImage* Find(const PieceKey& key);
    /// The same owner's next larger piece, or else its largest.
    const QImage* FindNearest(const PieceKey& key);
    const QImage& Insert(const PieceKey& key, QImage image);

    template <class Make>
    const QImage& Get(const PieceKey& key, Make make) {
        const QImage* found = Find(key);
        return found ? *found : Insert(key, make());
    }

    /// Trims the cache, but never of what this frame used: that would only be made again.
    void EndFrame();
    qsizetype bytes() const { return _bytes; }

private:
    struct Entry {
        QImage image;
        long long lastUse = 0;
    };
    using Entries = std::map<PieceKey, Entry>;

    const QImage& _Use(Entry& entry) const;
    Entries::iterator _Erase(Entries::iterator entry);

    Entries _entries;
    qsizetype _budget;
    qsizetype _bytes = 0;
    long long _frame = 0;
};

} // namespace engine
