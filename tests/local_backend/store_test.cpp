/*
 * Checks that a map written one entry at a time reads back, is stamped and is counted just like
 * one rewritten whole. Two stores receive the same changes, one through WriteEntry and the other
 * through Write, and are compared after each step. A second test deletes such a map in several
 * ways and then uses its path again, where leftover entries would show.
 */
#include "codec/wire_value.h"
#include "local_backend/store.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using codec::Json;
using local_backend::Store;

const QString Path = "users/u/orders/home";

QByteArray FieldsOf(const Json& map) {
    return codec::WriteJson(codec::ToWireFields(map));
}

TEST(Store, KeepsAMapByItsEntriesAsItWouldKeepItWhole) {
    Store entries({}, false);
    Store whole({}, false);
    whole.Write("users/u", {{"name", "Ayşe"}}, 1);
    entries.Write("users/u", {{"name", "Ayşe"}}, 1);
    Json map;
    // Write needs the full content while WriteEntry takes just the change, so the map gathers what
    // has been set so far.
    const auto set = [&](const QString& key, const Json& value, double now) {
        map[key.toStdString()] = value;
        whole.Write(Path, map, now);
        entries.WriteEntry(Path, key, value, now);
    };
    // Each step builds on the state left by the one before. The times run 1, 1, 9, 2, 3, which
    // covers an unchanged value with a later time and a write with an earlier one.
    const std::function<void()> steps[] = {
        [&] {
            set("B", {{"orderStatus", 4}}, 1);
            set("A", {{"cancellationReason", "\"Geç\"\n\\"}}, 1);
            set("ç", 0.5, 1);
        },
        [&] { set("A", {{"orderStatus", 5}}, 1); },
        [&] { set("A", {{"orderStatus", 5}}, 9); },
        [&] {
            map.erase("B");
            map["D"] = true;
            whole.Write(Path, map, 2);
            entries.Write(Path, map, 2);
        },
        [&] { set("E", Json::array({1, "iki"}), 3); },
    };
    for (size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        const auto read = entries.ReadWire(Path).value();
        const auto expected = whole.ReadWire(Path).value();
        EXPECT_EQ(read.fields, FieldsOf(map)) << "each entry in its place";
        EXPECT_EQ(read.fields, expected.fields);
        EXPECT_EQ(std::pair(read.createdMicros, read.updatedMicros),
                  std::pair(expected.createdMicros, expected.updatedMicros));
        const auto usage = entries.DocumentUsage("users/u");
        // The count stays 2, the user and the order, because entries are not documents of their
        // own.
        EXPECT_EQ(std::pair(usage.count, usage.bytes), std::pair(qint64{2}, whole.DocumentUsage("users/u").bytes));
        EXPECT_EQ(entries.PathsBelow("users/u"), QStringList{Path});
    }
}

TEST(Store, AMapDeletedAnyWayLeavesNoEntryBehind) {
    // Both entries carry time 1, earlier than the 2 given to DeleteUnchangedSince.
    const std::function<void(Store&)> deletions[] = {
        [](Store& store) { store.Delete(Path); },
        [](Store& store) { store.DeleteBelow("users/u"); },
        [](Store& store) { store.DeleteUnchangedSince("users/u", 2); },
    };
    for (const auto& deletion : deletions) {
        Store store({}, false);
        store.WriteEntry(Path, "A", 1, 1);
        store.WriteEntry(Path, "B", 2, 1);
        deletion(store);
        EXPECT_FALSE(store.ReadWire(Path));
        EXPECT_EQ(store.DocumentUsage("users/u").bytes, 0);

        // Whole again, as a database from before keeps every map, until an entry is written.
        store.Write(Path, {{"C", 3}}, 2);
        store.WriteEntry(Path, "D", 4, 3);
        // An A or B that outlived the deletion would turn up in this read.
        EXPECT_EQ(store.ReadWire(Path)->fields, FieldsOf({{"C", 3}, {"D", 4}}));
    }
}

} // namespace
