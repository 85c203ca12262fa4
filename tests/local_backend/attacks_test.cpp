#include "attacks/attacks.h"

namespace {

/// The served backend's attacks, sent to its handler in process, where a failure points at the rule and not the wire.
class BackendNeighbour : public testing::TestWithParam<attacks::Attack> {};

TEST_P(BackendNeighbour, IsRefusedAndTheVictimKeepsAll) {
    attacks::PlayAgainstTheVictim(GetParam(), attacks::Neighbourhood::Reach::InProcess);
}

INSTANTIATE_TEST_SUITE_P(Attacks, BackendNeighbour, testing::ValuesIn(attacks::InProcess()), attacks::NameOf);

} // namespace
