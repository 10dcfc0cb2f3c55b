#pragma once
// What the program and its metafile helper, rovo-metafile, agree on. The helper is started as
//   rovo-metafile wmf|emf <max pixels> <max side>
// reads the metafile's bytes from standard input and, on success, writes a header
// (kMagic, then width and height as 32-bit unsigned integers in the machine's byte order)
// followed by width × height pixels of Format_RGB32, row by row, to standard output.
#include <cstdint>

namespace metafile_protocol {

inline constexpr char kMagic[4] = {'R', 'V', 'M', 'F'};
inline constexpr int kHeaderBytes = 12;

// The helper's exit codes. With kExitBadPicture its standard error holds the message for the
// user (UTF-8); with the others it may hold a detail.
// (Codes apart from the 1 that sanitizers and runtimes use for their own failures.)
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadPicture = 10;
inline constexpr int kExitUsage = 11;
inline constexpr int kExitOutOfMemory = 12;

// A metafile is drawn at its declared size, but never with a side above this: a larger one is
// drawn scaled down, keeping its proportions.
inline constexpr int kMaxRenderSide = 4096;
// Size of a metafile that declares none, for its longer side.
inline constexpr int kDefaultRenderSide = 1024;
// Largest metafile the program hands to the helper.
inline constexpr std::int64_t kMaxInputBytes = std::int64_t{256} << 20;

// Test hook: when this environment variable is "hang", "crash" or "exhaust-memory", the helper
// does that instead of rendering, so the tests can prove the program survives each.
inline constexpr const char* kFaultVariable = "ROVO_METAFILE_TEST_FAULT";

}  // namespace metafile_protocol
