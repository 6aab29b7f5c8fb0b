#pragma once

// What a fuzz target does when a rule it checks does not hold: names the rule on
// stderr and aborts, so libFuzzer keeps the input as a crash reproducer.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void require(bool holds, const char *rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

} // namespace fuzz
