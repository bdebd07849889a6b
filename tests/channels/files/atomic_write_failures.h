// The failure that an atomic file write raised, for the tests to look at.
#pragma once

#include <optional>
#include <string>

#include "channels/files/atomic_file_write.h"

namespace pasken::test {

// The failure that writing `bytes` as `path` raised; none when the file was put in place.
inline std::optional<AtomicWriteFailure> failureOfWriting(const std::string& path,
                                                          const std::string& bytes) {
  struct Raised {
    AtomicWriteFailure failure;
  };
  try {
    writeFileAtomically(path, bytes,
                        [](const AtomicWriteFailure& failure) { throw Raised{failure}; });
  } catch (const Raised& raised) {
    return raised.failure;
  }
  return std::nullopt;
}

}  // namespace pasken::test
