#include "app_support/app_phone.h"
#include "platform/files.h"
#include "window/desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

/// Whether all but a thousandth of the pixels are much the same.
bool LookAlike(const QImage& a, const QImage& b) {
    constexpr int Tolerance = 48;
    if (a.size() != b.size())
        return false;
    int unlike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            unlike += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > Tolerance;
    return unlike < a.width() * a.height() / 1000;
}

/// The headless phone walks ahead. It tells where to click, and what the window must then show.
class WindowTest : public testing::Test {
protected:
    /// A click is made again while the old screen stays, as the app ignores those that come while it is busy.
    void Follow(const QString& name, std::optional<QPoint> click = {}) {
        phone.WaitUntilIdle();
        phone.Wait(1);
        const QImage before = std::exchange(expected, phone.Screenshot("window_" + name));
        ASSERT_FALSE(LookAlike(before, expected));
        for (const QDeadlineTimer deadline(Desktop::PatienceMillis); !deadline.hasExpired(); QThread::msleep(400)) {
            const QImage seen = desktop.Look();
            if (LookAlike(seen, expected))
                return;
            if (click && LookAlike(seen, before))
                desktop.Click(*click);
        }
        desktop.Look().save(TAVRIN_PROGRAM "-seen.png");
        FAIL() << "The window never showed the " << name.toStdString() << "; see " TAVRIN_PROGRAM "-seen.png";
    }

    void Click(const QString& label, const QString& nextScreen) {
        const Vector2 place = phone.Locate(label);
        const float scale = float(expected.width()) / phone.scene().canvas().rect.size().x;
        phone.TapAt(place);
        phone.Wait(1);
        Follow(nextScreen, QPoint(int(place.x * scale), expected.height() - int(place.y * scale)));
    }

    AppPhone phone{{.hasDemoCatalogue = true}};
    Desktop desktop;
    QImage expected;
};

TEST_F(WindowTest, TheRealProgramIsClickedThroughToAMenuAndExitsCleanly) {
    const QTemporaryDir data;
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.path()});
    tavrin.setProcessChannelMode(QProcess::ForwardedChannels);
    desktop.Start(tavrin, "Tavrin");

    phone.Open();
    ASSERT_NO_FATAL_FAILURE(Follow("cities"));
    ASSERT_NO_FATAL_FAILURE(Click("İSTANBUL", "districts"));
    ASSERT_NO_FATAL_FAILURE(Click("Kadıköy", "neighbourhoods"));
    ASSERT_NO_FATAL_FAILURE(Click("Caferağa", "restaurants"));
    ASSERT_NO_FATAL_FAILURE(Click("Közbaşı", "menu"));

    desktop.CloseWindow();
    ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis));
    EXPECT_EQ(tavrin.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavrin.exitCode(), 0);
}

TEST(Program, SaysInOneLineThatItCannotUseItsDataFolder) {
    const QTemporaryDir data;
    QDir(data.path()).mkpath("damaged/backend");
    QDir(data.path()).mkpath("blocked");
    for (const QString file : {"file", "blocked/backend", "damaged/backend/backend.sqlite"})
        platform::ReplaceFile(data.filePath(file), QByteArray(4096, 'x'));

    for (const QString folder : {"file/below", "blocked", "damaged"}) {
        QProcess tavrin;
        tavrin.start(TAVRIN_PROGRAM, {"--data", data.filePath(folder)});
        ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis)) << qPrintable(folder);
        const QString lastLine = QString(tavrin.readAllStandardError()).trimmed().section('\n', -1);
        EXPECT_EQ(tavrin.exitCode(), 1);
        EXPECT_TRUE(lastLine.startsWith("tavrin: ") && lastLine.contains(data.filePath(folder)))
            << qPrintable(lastLine);
    }
}

} // namespace
