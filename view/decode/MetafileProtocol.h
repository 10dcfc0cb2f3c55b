#pragma once
// What the program and its metafile helper, rovo-metafile, agree on. The helper is started as
//   rovo-metafile wmf|emf <max pixels> <max side>
// reads the metafile's bytes from standard input and, on success, writes a header
// (Magic, then width and height as 32-bit unsigned integers in the machine's byte order)
// followed by width × height pixels of Format_RGB32, row by row, to standard output.
#include <cstdint>

namespace metafile_protocol {

inline constexpr char Magic[4] = {'R', 'V', 'M', 'F'};
inline constexpr int HeaderBytes = 12;

// The helper's exit codes. With ExitBadPicture its standard error holds the message for the
// user (UTF-8); with the others it may hold a detail.
// (Codes apart from the 1 that sanitizers and runtimes use for their own failures.)
inline constexpr int ExitOk = 0;
inline constexpr int ExitBadPicture = 10;
inline constexpr int ExitUsage = 11;
inline constexpr int ExitOutOfMemory = 12;

// A metafile is drawn at its declared size, but never with a side above this: a larger one is
// drawn scaled down, keeping its proportions.
inline constexpr int MaxRenderSide = 4096;
// Size of a metafile that declares none, for its longer side.
inline constexpr int DefaultRenderSide = 1024;
// Largest metafile the program hands to the helper.
inline constexpr std::int64_t MaxInputBytes = std::int64_t{256} << 20;

// Test hook: when this environment variable is "hang", "crash" or "exhaust-memory", the helper
// does that instead of rendering, so the tests can prove the program survives each.
inline constexpr const char* FaultVariable = "ROVO_METAFILE_TEST_FAULT";

}  // namespace metafile_protocol
