/*
 * Performs real writes in a temporary folder and asks LeftByKill what a kill after each recorded
 * event would leave. Each test hands its way of writing to WhatKillsLeave, which watches the
 * folder meanwhile and returns the distinct contents that settings.json could have. Replacing by
 * rename must leave the old or the new bytes whole, while writing in place must show a cut file.
 */
#include "soak/folder_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using soak::Files;

namespace {

const QByteArray Old = R"({"Email": "ayse@example.com"})";
const QByteArray New = R"({"Email": "ayse@example.com", "Basket": "[1, 2, 3]"})";

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // In two pieces, as a long write goes.
    ASSERT_TRUE(file.write(bytes.left(10)) == 10 && file.flush());
    ASSERT_TRUE(file.write(bytes.mid(10)) == bytes.size() - 10 && file.flush());
}

/// What a kill at each point of the write could leave of "settings.json", with the write cut at half its bytes.
std::set<QByteArray> WhatKillsLeave(const std::function<void(const QDir&)>& write) {
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    Write(dir.filePath("settings.json"), Old);
    // Made after the old file is written, so that the events are those of the write under test.
    soak::FolderWatch watch(folder.path());
    const Files before = watch.Read();
    write(dir);
    const std::vector<soak::FileEvent> events = watch.Take();
    const Files after = watch.Read();

    EXPECT_EQ(soak::LeftByKill(before, events, after, events.size(), 0.5), after) << "a kill after the write";
    EXPECT_EQ(soak::LeftByKill(before, events, after, 0, 0.5), before) << "a kill before it";
    std::set<QByteArray> left;
    // Runs up to the size itself, as n events have n + 1 points for a kill. A point that leaves no
    // settings.json makes at() throw, which fails the test.
    for (std::size_t count = 0; count <= events.size(); ++count)
        left.insert(soak::LeftByKill(before, events, after, count, 0.5).at("settings.json"));
    return left;
}

TEST(LeftByKill, KeepsTheOldFileOrTheNewOfAWriteThatRenamesAWholeCopy) {
    const auto left = WhatKillsLeave([](const QDir& dir) {
        Write(dir.filePath("settings.json.new"), New);
        // QFile::rename would refuse to replace an existing file; std::rename replaces it on
        // POSIX.
        ASSERT_TRUE(std::rename(QFile::encodeName(dir.filePath("settings.json.new")),
                                QFile::encodeName(dir.filePath("settings.json"))) == 0);
    });
    EXPECT_EQ(left, (std::set{Old, New}));
}

TEST(LeftByKill, LeavesNoVersionThatALaterWriteReplacedUnseen) {
    const auto left = WhatKillsLeave([](const QDir& dir) {
        // Neither snapshot holds the first of these versions, so the set must not show it.
        for (const QByteArray& bytes : {R"({"Email": "x"})", New.data()}) {
            Write(dir.filePath("settings.json.new"), bytes);
            ASSERT_TRUE(std::rename(QFile::encodeName(dir.filePath("settings.json.new")),
                                    QFile::encodeName(dir.filePath("settings.json"))) == 0);
        }
    });
    EXPECT_EQ(left, (std::set{Old, New}));
}

TEST(LeftByKill, CutsAFileWrittenInPlace) {
    const auto left = WhatKillsLeave([](const QDir& dir) { Write(dir.filePath("settings.json"), New); });
    // New has 52 bytes, so the cut keeps the first 26.
    EXPECT_THAT(left, testing::Contains(New.left(New.size() / 2)));
}

} // namespace
