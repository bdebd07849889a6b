// How the program ends: its exit status, and the end that is not an error (the window closed,
// an interrupt, the end of standard input), which reaches the entry point as ProgramEnd.
#pragma once

namespace pasken {

namespace exitStatus {
inline constexpr int completed = 0;
inline constexpr int afterError = 1;
inline constexpr int interrupted = 2;  // Ctrl+C, Ctrl+X, or the window closed
}  // namespace exitStatus

// Not an error: the program ends at once. Thrown through the flow to the entry point, which
// closes the channels and exits with `exitStatus`.
struct ProgramEnd {
  int exitStatus;
};

}  // namespace pasken
