/*
 * Stores images under ordered keys and discards them by age once they exceed a byte budget. Find,
 * FindNearest and Insert all pass through _Use, which stamps the entry with the current frame, and
 * EndFrame reads those stamps before it moves on to the next frame. Entries are erased only in
 * EndFrame, so pointers and references handed out hold until then.
 */
#include "engine/paint/piece_cache.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr qsizetype BytesPerEntry = 512;
constexpr int FramesBetweenSweeps = 64;

// The fixed share makes even a null image count towards the budget.
qsizetype Cost(const QImage& image) {
    return image.sizeInBytes() + BytesPerEntry;
}

bool IsOrphan(const PieceKey& key) {
    // An owner that was never set also reads as expired, so keys without one are told apart by
    // comparing with an empty key.
    return key.owner.expired() && !key.HasOwnerOf({});
}

} // namespace

bool PieceKey::HasOwnerOf(const PieceKey& other) const {
    // Compares ownership rather than addresses, which still works after the owner has died, so the
    // order of the map does not change under it.
    return !owner.owner_before(other.owner) && !other.owner.owner_before(owner);
}

bool PieceKey::operator<(const PieceKey& other) const {
    return HasOwnerOf(other) ? std::tie(kind, measures) < std::tie(other.kind, other.measures)
                             : owner.owner_before(other.owner);
}

const QImage* PieceCache::Find(const PieceKey& key) {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &_Use(found->second);
}

const QImage* PieceCache::FindNearest(const PieceKey& key) {
    // Keys sort by owner, then kind, then measures, so one owner's pieces are neighbours. With
    // widths 100, 200 and 400 stored, 150 finds 200, and 500 steps back to 400.
    auto nearest = _entries.lower_bound(key);
    if ((nearest == _entries.end() || !nearest->first.HasOwnerOf(key)) && nearest != _entries.begin())
        --nearest;
    return nearest != _entries.end() && nearest->first.HasOwnerOf(key) ? &_Use(nearest->second) : nullptr;
}

const QImage& PieceCache::Insert(const PieceKey& key, QImage image) {
    // An image already stored under the key stays, and the new one is dropped without being
    // counted.
    const auto [entry, isNew] = _entries.try_emplace(key, Entry{std::move(image)});
    if (isNew)
        _bytes += Cost(entry->second.image);
    return _Use(entry->second);
}

void PieceCache::EndFrame() {
    if (_bytes > _budget || _frame % FramesBetweenSweeps == 0) {
        std::vector<Entries::iterator> unused;
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            if (IsOrphan(entry->first)) {
                entry = _Erase(entry);
                continue;
            }
            if (entry->second.lastUse < _frame)
                unused.push_back(entry);
            ++entry;
        }
        std::ranges::sort(unused, {}, [](Entries::iterator entry) { return entry->second.lastUse; });
        // A little more than is needed, so that the next frame need not do this again.
        const qsizetype goal = _bytes > _budget ? _budget - _budget / 16 : _budget;
        // Oldest first, and only entries that this frame did not use, so the cache may stay above
        // its budget. A budget of 160 MB is trimmed to 150 MB.
        for (auto entry = unused.begin(); entry != unused.end() && _bytes > goal; ++entry)
            _Erase(*entry);
    }
    ++_frame;
}

const QImage& PieceCache::_Use(Entry& entry) const {
    entry.lastUse = _frame;
    return entry.image;
}

PieceCache::Entries::iterator PieceCache::_Erase(Entries::iterator entry) {
    _bytes -= Cost(entry->second.image);
    return _entries.erase(entry);
}

} // namespace engine
