#pragma once

#include "cloud/client.h"
#include "cloud/example_settings.h"
#include "support/printers.h"
#include "support/test_machine.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

/// A client of a hosted project, each of whose requests waits for the test to answer it.
struct ScriptedClient : testing::Test {
    ScriptedClient() {
        machine.transport.server = [this](const platform::HttpRequest& request, platform::HttpCompletion answer) {
            waiting.emplace_back(request, std::move(answer));
        };
        Connect(ExampleSettings());
    }

    void Connect(const codec::Json& settings) {
        client.emplace(*device, cloud::BackendSettings::FromJson(settings).value());
    }

    void Pass(double seconds) {
        machine.clock.Advance(seconds);
        device->dispatcher.RunDue();
    }

    /// Answers the oldest request, and returns it. "$D" in `body` stands for the name of the documents' root.
    platform::HttpRequest Answer(QByteArray body, int status = 200) {
        if (waiting.empty())
            throw std::logic_error("No request is waiting for " + body.toStdString());
        const auto [request, answer] = waiting.front();
        waiting.pop_front();
        answer({.status = status, .body = body.replace("$D", Root)});
        Pass(0);
        return request;
    }

    void SignIn() {
        client->accounts().SignInAnonymously({});
        Answer(SignedIn);
    }

    /// A completion that notes "ok" or the fault's message in `outcomes`.
    auto Note() {
        return [this](const auto& result) { outcomes << (result.isFaulted() ? result.fault().message : "ok"); };
    }

    static constexpr const char* Root = "projects/demo/databases/(default)/documents";
    static constexpr const char* SignedIn = R"({"localId":"U","idToken":"T1","refreshToken":"R+1","expiresIn":"3600"})";
    static constexpr const char* Renewed = R"({"id_token":"T2","refresh_token":"R2","expires_in":"3600"})";
    static constexpr const char* Committed = R"({"writeResults":[{}],"commitTime":"2026-06-10T12:00:00Z"})";

    TestMachine machine;
    std::unique_ptr<platform::Device> device = machine.Boot();
    std::optional<cloud::Client> client;
    std::deque<std::pair<platform::HttpRequest, platform::HttpCompletion>> waiting;
    QStringList outcomes;
};
