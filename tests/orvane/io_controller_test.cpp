/*
 * Exercises reading, writing, listing and deleting files, loading bundles and storing records as
 * XML, in the folders of a simulated phone. A test prepares most files through the same static
 * calls it checks, then looks at return values, at what is left on disk and at the log. The calls
 * work only while the application controller is enabled, so the fixture launches the phone first.
 */
#include "support/bundle_file.h"
#include "support/captured_log.h"
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

struct Player {
    QString name;
    QList<int> scores;
    QMap<QString, QString> notes;

    // Pairs each stored name with its member; a field left out here would be lost on the round
    // trip.
    static codec::Fields<Player> StoredFields() {
        return {{"name", &Player::name}, {"scores", &Player::scores}, {"notes", &Player::notes}};
    }
    bool operator==(const Player&) const = default;
};

struct IOControllerTest : testing::Test {
    IOControllerTest() { phone.Launch(); }

    FrameworkPhone phone;
    // Set from phone, so it has to be declared after it.
    const QString data = phone.machine.profile.persistentDataPath;
};

} // namespace

TEST_F(IOControllerTest, TouchesNothingUntilItIsReady) {
    IOController::WriteAllText("kept", "a", data);
    ApplicationController::Instance->SetEnabled(false);
    EXPECT_FALSE(IOController::FileExists("a", data));
    EXPECT_FALSE(IOController::WriteAllText("lost", "a", data));
    EXPECT_FALSE(IOController::AppendAllText("lost", "a", data));
    EXPECT_FALSE(IOController::DeleteDirectory(data));
    EXPECT_FALSE(IOController::GetAllFiles(data, {}, false));
    EXPECT_EQ(IOController::ReadTextAsset("privacy", "texts"), "");

    ApplicationController::Instance->SetEnabled(true);
    // The text still stands, which shows that the refused append and delete did nothing.
    EXPECT_EQ(IOController::ReadAllText(data + "/a"), "kept");
    EXPECT_NE(IOController::ReadTextAsset("privacy", "texts"), "");
}

TEST_F(IOControllerTest, WritesAppendsRenamesAndLists) {
    IOController::AppendAllText("çay", "a", data);
    IOController::AppendAllText(" ve simit", "a", data + '/');
    // A file name that is a full path wins over the folder given.
    IOController::WriteAllText("old", data + "/b", "/ignored");
    EXPECT_TRUE(IOController::RenameFile("a", "b", data, data));
    EXPECT_FALSE(IOController::RenameFile("a", "b", data, data));
    EXPECT_TRUE(IOController::Copy(data + "/b", data + "/.c"));
    EXPECT_EQ(IOController::ReadAllBytes(".c", data), "çay ve simit");

    IOController::CreateDirectory("d/e", data);
    EXPECT_EQ(IOController::GetAllFiles(data, {}, false), (QStringList{data + "/.c", data + "/b"}));
    EXPECT_EQ(IOController::GetAllFiles(data, {}, true), QStringList{data + "/b"});
    EXPECT_EQ(IOController::GetAllDirectories(data, {}, false), QStringList{data + "/d"});
}

TEST_F(IOControllerTest, AFileIsReplacedWholeAndAFailureIsLogged) {
    IOController::WriteAllText("old", "a", data);
    QFile reader(data + "/a");
    reader.open(QIODevice::ReadOnly);
    IOController::WriteAllText("new", "a", data);
    // The open reader keeps the old contents because a write puts a new file in place of the old
    // one instead of changing it.
    EXPECT_EQ(reader.readAll(), "old");

    const CapturedLog log;
    EXPECT_FALSE(IOController::WriteAllText("lost", "missing/a", data));
    EXPECT_FALSE(IOController::Copy(data + "/absent", data + "/a"));
    EXPECT_EQ(IOController::ReadAllText("a", data), "new");
    EXPECT_TRUE(log.text().contains("missing/a") && log.text().contains("absent"));
}

TEST_F(IOControllerTest, EmptiesAFolderWithoutFollowingLinks) {
    for (const char* folder : {"outside", "Temp/nested"})
        IOController::CreateDirectory(folder, data);
    for (const char* file : {"outside/precious", "Temp/.hidden", "Temp/nested/locked"})
        IOController::WriteAllText("x", file, data);
    QFile::setPermissions(data + "/Temp/nested/locked", QFile::ReadOwner);
    for (const char* link : {"/Temp/link", "/Temp/nested/link", "/Link"})
        ASSERT_TRUE(QFile::link(data + "/outside", data + link));
    QFile::link(data + "/nowhere", data + "/Temp/dangling");

    // Emptying takes away hidden and read-only files and links, dangling or not, but keeps the
    // folder itself, or the rmdir below would fail.
    EXPECT_TRUE(IOController::DeleteDirectory("Temp", data));
    EXPECT_TRUE(QDir(data).rmdir("Temp")); // only an empty folder can be
    // With its trailing slash the path would lead through the link to its target; the link alone
    // must go.
    EXPECT_TRUE(IOController::DeleteDirectory("Link/", data));
    EXPECT_FALSE(QFile::exists(data + "/Link"));
    EXPECT_TRUE(QFile::exists(data + "/outside/precious"));
}

TEST_F(IOControllerTest, ABundleIsReadOnceAndAMissingOrDamagedOneGivesNothing) {
    const CapturedLog quiet;
    const QString bundles = phone.machine.profile.streamingAssetsPath + "/AssetBundles";
    WriteBundle(bundles + "/sound", {{"UI_Icons_Home.png", PlainPicture({4, 2}, Qt::red)}});
    IOController::LoadAssetBundle("sound");
    IOController::RenameFile("sound", "moved", bundles, bundles);
    // The file was moved away after loading, so the image comes from memory. Its name is made of
    // UI and Icons/Home, with underscores as separators.
    EXPECT_EQ(IOController::LoadFromAssetBundle<QImage>("sound", "Icons/Home", "UI").size(), QSize(4, 2));

    // Starts with the mark of a Qt binary resource file but has no valid content after it.
    IOController::WriteAllText("qres and no more", "damaged", bundles);
    for (const char* bundle : {"missing", "damaged"})
        EXPECT_FALSE(IOController::LoadFromAssetBundle<Sprite>(bundle, "Home", "UI"));
}

TEST_F(IOControllerTest, XmlKeepsARecordAndRefusesOtherDocuments) {
    // Values that XML easily loses: outer spaces, markup characters, a carriage return, text that
    // is blank or empty, and a key that can't be an element name.
    const Player player{" <Ayşe> & co ", {7, -1}, {{"no name!", "a\r\nb"}, {"blank", " "}, {"empty", ""}}};
    ASSERT_TRUE(IOController::XMLSerialise(player, "p.xml", data));
    EXPECT_EQ(IOController::XMLDeserialise<Player>("p.xml", data), player);

    const QString whole = IOController::ReadAllText("p.xml", data);
    // Cut in half, of another type, with a word for a number, and empty. A replacement that found
    // nothing would leave a valid document and fail the check.
    for (const QString& damaged : {whole.left(whole.size() / 2), QString(whole).replace("Player", "Team"),
                                   QString(whole).replace(">7<", ">seven<"), QString()}) {
        IOController::WriteAllText(damaged, "p.xml", data);
        EXPECT_FALSE(IOController::XMLDeserialise<Player>("p.xml", data)) << damaged.toStdString();
    }
}
