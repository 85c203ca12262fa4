/*
 * Works out which pixels each step of a frame must paint, finds where two frames differ, and
 * paints the chosen region. The constructor walks the steps from last to first and stores in each
 * the area that later opaque steps leave of it; DifferenceFrom and Paint both rely on that. Keep
 * and PutBack must come as nested pairs, since the constructor and KeptPixels each treat them as a
 * stack. Within a pair, both steps carry the same area, so they are dropped, skipped or carried
 * out together.
 */
#include "engine/paint/display_list.h"

#include <QHashFunctions>
#include <QPainter>

#include <algorithm>
#include <span>

namespace engine {

namespace {

using Kind = PaintOp::Kind;

// Both keep regions simple: a ragged one costs more than the painting that it saves.
constexpr int LeastCoveringArea = 96 * 96;
constexpr int MostDamageRects = 12;

// Leaves out some of what PaintsSameAs compares, so equal hashes only propose a match and the full
// comparison decides.
size_t HashOf(const PaintOp& op) {
    return qHashMulti(0, op.bounds.x(), op.bounds.y(), op.bounds.width(), op.bounds.height(), op.color,
                      op.image.cacheKey());
}

void AddDamage(QRegion& damage, const PaintOp& op) {
    // Damage may grow but must not shrink: the bounds of the exposed area, and later the bounding
    // rectangle of the whole region, can only add pixels.
    damage += op.exposed.bounds();
    if (damage.rectCount() > MostDamageRects)
        damage = damage.boundingRect();
}

void PaintWithin(QPainter& painter, const PaintOp& op, const Area& area) {
    painter.setOpacity(op.opacity);
    if (op.kind == Kind::Fill) {
        for (const QRect& rect : area)
            painter.fillRect(rect, QColor(op.color));
        return;
    }
    if (op.kind == Kind::Copy) {
        // The target's corner is taken off to find the place in the image: with a target at (100,
        // 50), a rectangle at (110, 60) is read from (10, 10).
        for (const QRect& rect : area)
            painter.drawImage(rect.topLeft(), op.image, rect.translated(-op.target.topLeft().toPoint()));
        return;
    }

    painter.save();
    // The clip is set before any transform, so it stays in device pixels. The save and restore
    // around it keep clip, hints and transform from reaching the next step.
    painter.setClipRegion(area.ToRegion());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !op.transform.isIdentity());
    if (op.kind == Kind::Stretch) {
        painter.setTransform(op.transform);
        painter.drawImage(op.target, op.image, op.source);
    } else {
        QBrush brush = op.image.isNull() ? QBrush(QColor(op.color)) : QBrush(op.image);
        // The transform moves only the brush; the path is already in device pixels.
        brush.setTransform(op.transform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(op.path, brush);
    }
    painter.restore();
}

/// `weight` is the share of `to`, out of 255. Two channels are worked out at a time.
QRgb Blended(QRgb from, QRgb to, uint weight) {
    constexpr uint Channels = 0x00FF00FF;
    constexpr uint Halves = 0x00800080;
    const auto pair = [=](int shift) {
        // Each product is at most 255 * 255, so with the rounding half it still fits the 16 bits
        // between two channels and nothing carries over. The next line divides by 255: from 0 to
        // 200 at weight 51 gives 10200, then 10328 with the half, and (10328 + 40) >> 8 is 40.
        const uint sum = (from >> shift & Channels) * (255 - weight) + (to >> shift & Channels) * weight + Halves;
        return ((sum + (sum >> 8 & Channels)) >> 8 & Channels) << shift;
    };
    return pair(0) | pair(8);
}

/// The pixels that lie under the edges of the open masks. A list has dozens of corners in every frame, so this is done
/// by hand: a QPainter would take three passes over each.
class KeptPixels {
public:
    explicit KeptPixels(QImage& target) : _target(target) {}

    void Keep(const Area& area) {
        // Open masks share one buffer; the start of each is remembered, so nested ones come off in
        // reverse order.
        _starts.push_back(_pixels.size());
        _ForEachRow(area,
                    [this](QPoint, std::span<QRgb> row) { _pixels.insert(_pixels.end(), row.begin(), row.end()); });
    }

    /// `area` is the one last kept, and lies within the mask.
    void PutBack(const Area& area, const QImage& mask, QPoint maskOrigin) {
        // Pixels were stored row by row in the order of the area's rectangles, so the same area in
        // the same order is needed to read them back. The mask is read as 32-bit pixels, of which
        // only the alpha counts as weight.
        const QRgb* kept = _pixels.data() + _starts.back();
        _ForEachRow(area, [&](QPoint start, std::span<QRgb> row) {
            const QPoint inMask = start - maskOrigin;
            const QRgb* weights = reinterpret_cast<const QRgb*>(mask.constScanLine(inMask.y())) + inMask.x();
            size_t first = 0;
            size_t end = row.size();
            // Most of a corner's mask is clear.
            while (first < end && weights[first] == 0)
                ++first;
            while (first < end && weights[end - 1] == 0)
                --end;
            for (size_t x = first; x < end; ++x)
                row[x] = Blended(row[x], kept[x], qAlpha(weights[x]));
            // Moves on by the whole row, because the clear ends that were skipped were kept too.
            kept += row.size();
        });
        _pixels.resize(_starts.back());
        _starts.pop_back();
    }

private:
    template <class Use>
    void _ForEachRow(const Area& area, Use use) {
        // The cast below needs four bytes a pixel, which Paint makes sure of before it creates a
        // KeptPixels. Rows are written without bounds checks, so the area must lie inside the
        // image.
        uchar* const bits = _target.bits();
        const qsizetype stride = _target.bytesPerLine();
        for (const QRect& rect : area)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                use({rect.x(), y}, {reinterpret_cast<QRgb*>(bits + y * stride) + rect.x(), size_t(rect.width())});
    }

    QImage& _target;
    std::vector<QRgb> _pixels;
    std::vector<size_t> _starts;
};

} // namespace

bool PaintOp::isOpaque() const {
    // A fill's colour cannot make it translucent, as QColor ignores the alpha of a plain QRgb.
    // Stretch and Shape never count as opaque, since their edges may cover pixels only in part.
    return opacity >= 1 && (kind == Kind::Fill || (kind == Kind::Copy && !image.hasAlphaChannel()));
}

bool PaintOp::PaintsSameAs(const PaintOp& other) const {
    // The exposed area is left out: it follows from the later steps, which are compared in their
    // own right. Images count as equal by cache key, so equal pixels in separate images only cause
    // extra damage.
    return kind == other.kind && bounds == other.bounds && color == other.color && opacity == other.opacity &&
           image.cacheKey() == other.image.cacheKey() && source == other.source && target == other.target &&
           transform == other.transform && path == other.path;
}

DisplayList::DisplayList(std::vector<PaintOp> ops, const QRect& screen) : _ops(std::move(ops)) {
    // What no later step has covered so far; it shrinks at large opaque steps and grows again at a
    // Keep.
    Area uncovered(screen);
    std::vector<Area> toBePutBack;
    for (auto op = _ops.rbegin(); op != _ops.rend(); ++op) {
        if (op->kind == Kind::Keep) {
            // What lies under a mask's edge shows through, whatever was painted inside the mask.
            op->exposed = toBePutBack.back();
            toBePutBack.pop_back();
            // Steps inside the pair may have removed these pixels, yet the ones before it must
            // still paint them, or the mask's edge would bring back stale pixels.
            uncovered.Add(op->exposed);
            continue;
        }
        op->exposed = uncovered.Within(op->bounds);
        if (op->kind == Kind::PutBack)
            toBePutBack.push_back(op->exposed);
        else if (op->isOpaque() && op->bounds.width() * op->bounds.height() >= LeastCoveringArea)
            uncovered.Remove(op->bounds);
    }
    std::erase_if(_ops, [](const PaintOp& op) { return op.exposed.isEmpty(); });
}

QRegion DisplayList::DifferenceFrom(const DisplayList& before) const {
    std::vector<std::pair<size_t, size_t>> index;
    index.reserve(before._ops.size());
    for (size_t i = 0; i < before._ops.size(); ++i)
        index.emplace_back(HashOf(before._ops[i]), i);
    std::ranges::sort(index);

    // Steps that both lists have, in the same order, do no damage.
    QRegion damage;
    // The first old step not yet matched or passed over. From A B C to A C D, A matches, C matches
    // and passes over B, and D is new, so the damage is B and D.
    size_t next = 0;
    const auto passOver = [&](size_t end) {
        while (next < end)
            AddDamage(damage, before._ops[next++]);
    };
    for (const PaintOp& op : _ops) {
        // Finds the earliest old step with this hash at or after next. Going only forwards means
        // that two steps which swapped places do cause damage.
        const auto match = std::ranges::lower_bound(index, std::pair(HashOf(op), next));
        if (match != index.end() && match->second >= next && op.PaintsSameAs(before._ops[match->second])) {
            passOver(match->second);
            ++next;
        } else {
            AddDamage(damage, op);
        }
    }
    passOver(before._ops.size());
    return damage;
}

void DisplayList::Paint(QImage& target, const QRegion& region) const {
    QPainter painter(&target);
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32_Premultiplied) {
        // A display of an unusual depth gets a converted frame.
        QImage usual(target.size(), QImage::Format_RGB32);
        // Runs one level deep, since the temporary image has a format that passes the check. Only
        // the region is painted in it, hence the clip before it is copied.
        Paint(usual, region);
        painter.setClipRegion(region);
        return painter.drawImage(0, 0, usual);
    }

    // Cutting to the image also keeps the direct pixel access of KeptPixels within its memory.
    const Area wanted = Area(region).Within(target.rect());
    KeptPixels kept(target);
    for (const PaintOp& op : _ops) {
        const Area due = op.exposed.Within(wanted);
        if (due.isEmpty())
            continue;
        if (op.kind == Kind::Keep)
            kept.Keep(due);
        else if (op.kind == Kind::PutBack)
            kept.PutBack(due, op.image, op.target.topLeft().toPoint());
        else
            PaintWithin(painter, op, due);
    }
}

} // namespace engine
