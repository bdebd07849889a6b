// What a fuzz target does when a property it checks does not hold: it says which one and
// aborts, which libFuzzer takes as a crash (and saves the input) and the replay test as a
// failure.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pasken::fuzz {

inline void check(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

}  // namespace pasken::fuzz
