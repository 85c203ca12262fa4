#pragma once

#include <QString>

namespace local_backend {

/// Whether `text` can stand in a path as one segment.
bool IsSegment(const QString& text);
/// Whether `path` is made of such segments.
bool IsPath(const QString& path);
/// Compares segment by segment; a "*" stands for any one segment.
bool Matches(const QString& path, const QString& pattern);

QString UserPath(const QString& userId);
QString UserSecretPath(const QString& userId);
QString StarsPath(const QString& userId, const QString& cityCode);
QString SummariesPath(const QString& userId, const QString& addressCode);
QString RestaurantPath(const QString& cityCode, const QString& restaurantCode);
QString OrderPath(const QString& restaurantCode, const QString& orderCode);

} // namespace local_backend
