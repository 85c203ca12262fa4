#include "attacks/attacks.h"

namespace {

class HostileNeighbour : public testing::TestWithParam<attacks::Attack> {};

TEST_P(HostileNeighbour, IsRefusedAndTheVictimKeepsAll) {
    attacks::PlayAgainstTheVictim(GetParam(), attacks::Neighbourhood::Reach::OverHttp);
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileNeighbour, testing::ValuesIn(attacks::All()), attacks::NameOf);

} // namespace
