#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace codec {

/// The keys that lead to a field, joined by dots. A key that is no plain identifier stands in backticks.
QString JoinFieldPath(const QStringList& keys);

/// The keys of a field path; none when it is malformed.
std::optional<QStringList> SplitFieldPath(const QString& path);

} // namespace codec
