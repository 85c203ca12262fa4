#include "codec/whole_file.h"
#include "support/cut_short.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Entries(const QDir& folder) {
    return folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Put(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
}

} // namespace

TEST(WholeFile, WhatAKillLeavesBesideAReplacedFileIsRemovedAndNothingElse) {
    const QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const QString path = folder.filePath("index.json");
    ASSERT_FALSE(codec::ReplaceWholeFile(path, "old"));
    for (const qint64 bytes : {0, 5})
        ASSERT_TRUE(CutShortAt(bytes, [&] { (void)codec::ReplaceWholeFile(path, QByteArray(64, 'n')); }));
    ASSERT_EQ(Entries(folder).size(), 3) << "two temporaries beside the file: "
                                         << qPrintable(Entries(folder).join(", "));

    const QStringList others{"index.json.tmp",   "index.json.AbC12",  "index.json.AbC1234", "index.json.Ab-123",
                             "index.jsonAbC123", "other.json.AbC123", "index.json.old.json"};
    for (const QString& name : others)
        Put(folder, name);
    ASSERT_TRUE(folder.mkdir("index.json.DirAbc"));

    codec::RemoveLeftovers(path);
    QStringList kept = others + QStringList{"index.json"};
    kept.sort();
    EXPECT_EQ(Entries(folder), kept);
    EXPECT_TRUE(folder.exists("index.json.DirAbc"));
    EXPECT_EQ(QFile(path).size(), 3) << "the file itself stays";
}
