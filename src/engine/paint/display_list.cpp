#include "engine/paint/display_list.h"

#include <QHashFunctions>
#include <QPainter>

#include <algorithm>

namespace engine {

namespace {

using Kind = PaintOp::Kind;

// Both keep regions simple: a ragged one costs more than the painting that it saves.
constexpr int LeastCoveringArea = 96 * 96;
constexpr int MostDamageRects = 12;

size_t HashOf(const PaintOp& op) {
    return qHashMulti(0, op.bounds.x(), op.bounds.y(), op.bounds.width(), op.bounds.height(), op.color,
                      op.image.cacheKey());
}

void AddDamage(QRegion& damage, const PaintOp& op) {
    damage += op.exposed.boundingRect();
    if (damage.rectCount() > MostDamageRects)
        damage = damage.boundingRect();
}

void PaintWithin(QPainter& painter, const PaintOp& op, const QRegion& region) {
    painter.setOpacity(op.opacity);
    if (op.kind == Kind::Fill) {
        for (const QRect& rect : region)
            painter.fillRect(rect, QColor(op.color));
        return;
    }
    if (op.kind == Kind::Copy) {
        for (const QRect& rect : region)
            painter.drawImage(rect.topLeft(), op.image, rect.translated(-op.target.topLeft().toPoint()));
        return;
    }

    painter.save();
    painter.setClipRegion(region);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !op.transform.isIdentity());
    if (op.kind == Kind::Stretch) {
        painter.setTransform(op.transform);
        painter.drawImage(op.target, op.image, op.source);
    } else {
        QBrush brush = op.image.isNull() ? QBrush(QColor(op.color)) : QBrush(op.image);
        brush.setTransform(op.transform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(op.path, brush);
    }
    painter.restore();
}

void PutBack(QPainter& painter, QImage kept, const PaintOp& op, const QRegion& region) {
    const QPoint origin = region.boundingRect().topLeft();
    kept.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter masker(&kept);
        masker.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        masker.drawImage(op.target.topLeft().toPoint() - origin, op.image);
    }
    painter.setOpacity(1);
    for (const QRect& rect : region)
        painter.drawImage(rect.topLeft(), kept, rect.translated(-origin));
}

} // namespace

bool PaintOp::isOpaque() const {
    return opacity >= 1 && (kind == Kind::Fill || (kind == Kind::Copy && !image.hasAlphaChannel()));
}

bool PaintOp::PaintsSameAs(const PaintOp& other) const {
    return kind == other.kind && bounds == other.bounds && color == other.color && opacity == other.opacity &&
           image.cacheKey() == other.image.cacheKey() && source == other.source && target == other.target &&
           transform == other.transform && path == other.path;
}

DisplayList::DisplayList(std::vector<PaintOp> ops, const QRect& screen) : _ops(std::move(ops)) {
    QRegion uncovered = screen;
    std::vector<QRegion> toBePutBack;
    for (auto op = _ops.rbegin(); op != _ops.rend(); ++op) {
        if (op->kind == Kind::Keep) {
            // What lies under a mask's edge shows through, whatever was painted inside the mask.
            op->exposed = toBePutBack.back();
            toBePutBack.pop_back();
            uncovered += op->exposed;
            continue;
        }
        op->exposed = uncovered & op->bounds;
        if (op->kind == Kind::PutBack)
            toBePutBack.push_back(op->exposed);
        else if (op->isOpaque() && op->bounds.width() * op->bounds.height() >= LeastCoveringArea)
            uncovered -= op->bounds;
    }
    std::erase_if(_ops, [](const PaintOp& op) { return op.exposed.isEmpty(); });
}

QRegion DisplayList::DifferenceFrom(const DisplayList& before) const {
    std::vector<std::pair<size_t, size_t>> index;
    for (size_t i = 0; i < before._ops.size(); ++i)
        index.emplace_back(HashOf(before._ops[i]), i);
    std::ranges::sort(index);

    // Steps that both lists have, in the same order, do no damage.
    QRegion damage;
    size_t next = 0;
    const auto passOver = [&](size_t end) {
        while (next < end)
            AddDamage(damage, before._ops[next++]);
    };
    for (const PaintOp& op : _ops) {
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
    std::vector<QImage> kept;
    for (const PaintOp& op : _ops) {
        const QRegion due = op.exposed & region;
        if (due.isEmpty())
            continue;
        if (op.kind == Kind::Keep) {
            kept.push_back(target.copy(due.boundingRect()));
        } else if (op.kind == Kind::PutBack) {
            PutBack(painter, std::move(kept.back()), op, due);
            kept.pop_back();
        } else {
            PaintWithin(painter, op, due);
        }
    }
}

} // namespace engine
