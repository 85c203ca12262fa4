/*
 * Drives the device's HTTP client with a test clock and a scripted server, and collects the
 * responses in a fixture. Time stands still until a test calls Pass, which moves the clock and
 * then runs whatever the dispatcher has due. The last test calls the network transport directly.
 */
#include "platform/files.h"
#include "platform/network_transport.h"
#include "support/printers.h"
#include "support/test_machine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct HttpTest : testing::Test {
    void Get(const QUrl& url) {
        device->http.Send({.url = url}, [this](const HttpResponse& response) { responses.push_back(response); });
    }

    void Pass(double seconds) {
        machine.clock.Advance(seconds);
        device->dispatcher.RunDue();
    }

    TestMachine machine;
    // Declared after the machine, so it is destroyed first and can still use the machine while it
    // shuts down.
    std::unique_ptr<Device> device = machine.Boot();
    std::vector<HttpResponse> responses;
};

} // namespace

TEST_F(HttpTest, AnUnansweredRequestEndsOnceAtItsLimit) {
    HttpCompletion answer;
    // The completion is kept instead of called, which leaves the request open until the test
    // answers.
    machine.transport.server = [&](const HttpRequest&, HttpCompletion completion) { answer = std::move(completion); };
    Get(QUrl("https://example.invalid/"));
    Pass(74);
    EXPECT_TRUE(responses.empty());
    // The limit lies between 74 and 76 seconds. The answer that follows comes too late and must
    // not add a second response.
    Pass(2);
    answer({.status = 200});
    Pass(1);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].ok());

    device.reset();
    answer({.status = 200}); // an answer after the app has quit goes nowhere
}

TEST_F(HttpTest, FilesAreReadByAddressAndAnsweredFromTheDispatcher) {
    ReplaceFile(machine.folder.filePath("a b"), "bytes");
    Get(QUrl::fromLocalFile(machine.folder.filePath("a b")));
    Get(QUrl::fromLocalFile(machine.folder.filePath("missing")));
    // Even a local file is not answered inside Send; the response waits for the dispatcher.
    EXPECT_TRUE(responses.empty());
    Pass(100);
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].body, "bytes");
    EXPECT_FALSE(responses[1].ok());
}

TEST(NetworkTransport, RefusesPlainHttpBeyondThisMachine) {
    NetworkTransport transport;
    for (const char* url : {"http://example.invalid/", "ftp://127.0.0.1/", "qrc:/strings.json"}) {
        // No completion sets -1, so reading 0 right after Send proves that the refusal was
        // delivered before it returned.
        HttpResponse response{.status = -1};
        transport.Send({.url = QUrl(url)}, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_EQ(response.status, 0) << url;
    }
}
