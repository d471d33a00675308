#pragma once

#include "platform/msgkit/QoConstBuffer.h"
#include "platform/msgkit/QoSession.h"
#include "platform/syskit/KryUnicodeString.h"

class KryRep;

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

// What every harness shares. Before the first input the process gets a private scratch directory as its TMPDIR, HOME
// and XDG_CONFIG_HOME, finds the project's resources, and counts failed checks instead of printing them: bad input is
// meant to fail checks. An assertion still aborts, and so does a broken invariant, which libFuzzer then reports.

using FuzzInput = std::span<const std::uint8_t>;

/// The input's bytes as text, unchanged.
std::string_view TextOf(FuzzInput iInput);

/// The scratch directory, which is removed at exit.
const std::filesystem::path& ScratchDirectory();

/// Writes the bytes to a file of the scratch directory, in place of any earlier one, and answers its path.
std::filesystem::path WriteScratchFile(const std::filesystem::path& iName, std::string_view iContent);

/// The checks that have failed since the process began.
long FailedCheckCount();

/// What reaches a site of the collaboration when another site publishes on that stream: the input's first byte is
/// the version that the peer gives, the rest its bytes. Nothing for an empty input; a stream that does not carry
/// them whole is a broken invariant.
QoOpt<QoVersionedStream> AsAPeerSendsIt(const KryUnicodeString& iStream, FuzzInput iInput);

/// Whether every shape shown below the rep has a finite placement and finite bounds.
bool ShowsOnlyFiniteShapes(const KryRep& iRoot);

/// Whether a text for the user holds no control byte but the line breaks of its own words: a word from the input
/// shows its control bytes escaped.
bool IsSafeToPrint(std::string_view iText);

[[noreturn]] void BrokenInvariant(const char* iText, const char* iFile, int iLine);

/// Stops the process with the condition's text when it is false.
#define FUZZ_REQUIRE(...) ((__VA_ARGS__) ? void() : BrokenInvariant(#__VA_ARGS__, __FILE__, __LINE__))

/// Every harness defines it: one input, read as the library would read it from outside.
void FuzzOneInput(FuzzInput iInput);
