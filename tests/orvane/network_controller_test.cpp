/*
 * Tests how NetworkController turns reports and device links into status changes, and how the
 * gateway is read from a route table. The fixture replaces the controller's source of links with
 * its own `links` and gathers each change in `changes`, so a test sets links, lets time pass and
 * compares the list.
 */
#include "orvane/controllers/network_controller.h"
#include "platform/routes.h"
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

using platform::Reachability;

struct NetworkControllerTest : testing::Test {
    NetworkControllerTest() {
        phone.Launch([this](SceneObject& content) {
            network = content.Add<NetworkController>();
            // Reads `links` at each call, so a later assignment reaches the controller.
            network->reachability = [this] { return links; };
            network->onNetworkStatusChanged.Add(
                [this](NetworkStatus previous, NetworkStatus current) { changes.emplace_back(previous, current); });
        });
    }

    static constexpr std::pair Up{NetworkStatus::NULL_, NetworkStatus::WIFI};
    static constexpr std::pair Down{NetworkStatus::WIFI, NetworkStatus::NULL_};

    Reachability links = Reachability::None;
    std::vector<std::pair<NetworkStatus, NetworkStatus>> changes;
    Ref<NetworkController> network;
    // Declared last and so destroyed first, while the members that the callbacks use still exist.
    FrameworkPhone phone;
};

} // namespace

TEST_F(NetworkControllerTest, GetsReadyWithTheFirstReportThatCounts) {
    // None of these three may make the controller ready: the first comes before monitorRouterOnly
    // is set, the second has a capital letter, and the third reports no connection while there is
    // no link.
    network->InternetConnectionChanged("true");
    network->monitorRouterOnly = true;
    network->InternetConnectionChanged("True");
    network->InternetConnectionChanged("false");
    phone.Wait(1);
    EXPECT_FALSE(NetworkController::IsReady());

    network->InternetConnectionChanged("true");
    network->InternetConnectionChanged("true");
    links = Reachability::LocalNetwork;
    network->InternetConnectionChanged("false"); // the internet is gone, but the router is there
    phone.Step();
    EXPECT_TRUE(NetworkController::IsReady());
    EXPECT_EQ(changes, std::vector{Up});
}

TEST_F(NetworkControllerTest, FollowsTheDevicesLinks) {
    network->monitorRouterOnly = true;
    for (const auto next : {Reachability::LocalNetwork, Reachability::Carrier, Reachability::LocalNetwork}) {
        links = next;
        phone.Wait(6);
    }
    NetworkController::Reset();
    phone.Step();
    // A carrier link counts as no Wi-Fi, hence Down. Reset forgets the status, so the unchanged
    // link is reported as Up again without a Down before it.
    EXPECT_EQ(changes, (std::vector{Up, Down, Up, Up}));
}

TEST(RoutesTest, FindsTheFirstGatewayOffTheLoopback) {
    const QByteArray direct = "Iface\tDestination\tGateway \tFlags\nlo\t00000000\t0100007F\t0003\n"
                              "eth0\t0001A8C0\t00000000\t0001\n";
    EXPECT_EQ(platform::FirstGateway(direct), "");
    // The bytes stand in reverse: C0, last in the field, is 192 and FE, first, is 254. An all-zero
    // gateway means a direct route and is passed over.
    EXPECT_EQ(platform::FirstGateway(direct + "eth0\t00000000\tFE01A8C0\t0003\n"), "192.168.1.254");
}
