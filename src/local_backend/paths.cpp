/*
 * Builds the slash-separated paths of the stored documents, and checks and matches such paths. The
 * builders join their parts unchecked, so a part must already pass IsSegment: a "/" inside it
 * would add a level.
 */
#include "local_backend/paths.h"

#include <QStringList>

#include <algorithm>

namespace local_backend {
namespace {

constexpr qsizetype MaxSegmentLength = 256;

} // namespace

bool IsSegment(const QString& text) {
    const auto isForbidden = [](QChar character) { return character == '/' || character < ' '; };
    return !text.isEmpty() && text.size() <= MaxSegmentLength && text != "." && text != ".." &&
           std::ranges::none_of(text, isForbidden);
}

// The split keeps empty parts, which IsSegment refuses, so "", "/a" and "a//b" are no paths.
bool IsPath(const QString& path) {
    return std::ranges::all_of(path.split('/'), IsSegment);
}

bool Matches(const QString& path, const QString& pattern) {
    return std::ranges::equal(path.split('/'), pattern.split('/'), [](const QString& segment, const QString& wanted) {
        return wanted == '*' || segment == wanted;
    });
}

QString UserPath(const QString& userId) {
    return "users/" + userId;
}

QString UserSecretPath(const QString& userId) {
    return UserPath(userId) + "/secret/data";
}

QString StarsPath(const QString& userId, const QString& cityCode) {
    return UserPath(userId) + "/rewards/" + cityCode;
}

QString SummariesPath(const QString& userId, const QString& addressCode) {
    return UserPath(userId) + "/orders/" + addressCode;
}

QString RestaurantPath(const QString& cityCode, const QString& restaurantCode) {
    return "restaurants/" + cityCode + "/restaurants/" + restaurantCode;
}

QString OrderPath(const QString& restaurantCode, const QString& orderCode) {
    return "partners/" + restaurantCode + "/orders/" + orderCode;
}

} // namespace local_backend
