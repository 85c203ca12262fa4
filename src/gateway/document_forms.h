#pragma once

#include "codec/fields.h"
#include "model/user.h"

#include <QList>
#include <QString>

#include <optional>

// The forms that the backend's documents take. Each reader gives none for any other shape.

/// A map of records: each key becomes its record's code.
template <class Record>
std::optional<QList<Record>> RecordsOf(const codec::Json& map) {
    QList<Record> records;
    for (const auto& entry : map.items()) {
        auto record = codec::FromJson<Record>(entry.value());
        if (!record)
            return std::nullopt;
        record->code = QString::fromStdString(entry.key());
        records << std::move(*record);
    }
    return records;
}

/// A list of one-entry maps, each from a place's code to its name.
template <class Place>
std::optional<QList<Place>> PlacesOf(const codec::Json& list) {
    const auto entries = codec::FromJson<QList<QMap<QString, QString>>>(list);
    if (!entries)
        return std::nullopt;
    QList<Place> places;
    for (const QMap<QString, QString>& entry : *entries) {
        if (entry.isEmpty())
            return std::nullopt;
        places << Place{entry.firstKey(), entry.first()};
    }
    return places;
}

/// A whole number, or the text of one.
std::optional<int> CountOf(const codec::Json& value);

/// A map from restaurant codes to star counts.
std::optional<QList<Rewards>> RewardsOf(const codec::Json& map);

/// Fewest stars first.
void SortByCount(QList<Rewards>& rewards);

/// The order list of an address, the newest first.
std::optional<QList<Order>> SummariesOf(const codec::Json& data, const QString& addressCode);
