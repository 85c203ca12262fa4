#pragma once

#include "attacks/neighbourhood.h"

#include <functional>
#include <ostream>
#include <span>

namespace attacks {

/// What a row may be, beyond an attack that any transport can carry.
enum Trait {
    /// It tries passwords on the victim's address, which the backend counts against the address.
    GuessesPasswords = 1 << 0,
    /// It leans on what only a served backend has: connections of its own, or workers that take so many at once.
    NeedsServer = 1 << 1,
    /// It is quick and may be made again and again against a live phone's backend, whoever the victim is there.
    FitForSoak = 1 << 2,
};

/// One thing that a hostile neighbour tries, as `n.anonymous` or `n.neighbour`. It asserts the exact refusal; the
/// harness then asserts that the victim's data is as it was.
struct Attack {
    const char* name;
    std::function<void(Neighbourhood&)> play;
    int traits = 0;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

/// Every attack, each written once.
std::span<const Attack> All();
/// Those that a transport in process can carry.
std::vector<Attack> InProcess();
/// Those that a soak's neighbour may make against a live phone's backend.
std::vector<Attack> ForSoak();

/// What of the victim's data differs after the attack, by path; a count of wrong passwords only where it guesses none.
QStringList Differences(const VictimData& before, const VictimData& after, const Attack& attack);
/// Plays the attack in a neighbourhood of its own, and checks that it changed nothing of the victim's and that the
/// victim can still read their own data.
void PlayAgainstTheVictim(const Attack& attack, Neighbourhood::Reach reach);

void PrintTo(const Attack& attack, std::ostream* out);
/// A row's name, as a test's.
std::string NameOf(const testing::TestParamInfo<Attack>& info);

} // namespace attacks
