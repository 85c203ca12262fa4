#pragma once

#include "engine/scene/geometry.h"
#include "orvane/namespaces.h"

#include <QString>
#include <QVector3D>

#include <optional>

namespace Kestrelworks::Orvane::Controllers {

/// One layout of an element. Of `localScale` and `sizeDelta`, the one that the element does not use is zero.
struct TransformableData {
    QVector3D localPosition; ///< from the element's anchors
    QVector3D localEulerAngles;
    QVector3D localScale;
    Vector2 sizeDelta;

    /// Equal but for rounding.
    bool IsEqual(const TransformableData& other) const;

    QString ToJson() const;
    /// None unless every number is there.
    static std::optional<TransformableData> FromJson(const QString& text);
};

} // namespace Kestrelworks::Orvane::Controllers
