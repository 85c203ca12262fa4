#pragma once

#include "codec/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Kestrelworks::Orvane::Utilities {

// A record's fields as XML, an element each:
//     <Player><name>Ada</name><scores type="list"><item type="value">7</item></scores></Player>

/// None when a text holds a character that XML cannot carry.
std::optional<QByteArray> WriteXml(const QString& root, const codec::Json& fields);
/// None when the document is malformed or has another root.
std::optional<codec::Json> ParseXml(const QString& root, const QByteArray& xml);

} // namespace Kestrelworks::Orvane::Utilities
