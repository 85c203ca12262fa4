#include "platform/guarded.h"
#include "support/expected_exceptions.h"
#include "support/small_disk.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

/// The engine logs an exception and goes on; a test in which that happens unannounced has failed.
class NoSwallowedExceptions : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _before = platform::reportedExceptions();
        expectedExceptions = 0;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(platform::reportedExceptions() - _before, expectedExceptions) << "exceptions caught by the engine";
    }

    int _before = 0;
};

} // namespace

int main(int argc, char** argv) {
    SmallDisk::PrepareProcess(); // while there is one thread
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NoSwallowedExceptions);
    return RUN_ALL_TESTS();
}
