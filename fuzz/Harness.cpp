/*
 * Connects libFuzzer's two entry points to the harness that defines FuzzOneInput, and gives the
 * harnesses their shared helpers. LLVMFuzzerInitialize prepares the environment and the check
 * handler before any input runs, then each input passes through LLVMFuzzerTestOneInput. The state
 * kept between inputs is the scratch directory, made on first use, and the count of failed checks.
 * A broken invariant ends the process.
 */
#include "Harness.h"

#include "platform/objkit/Check.h"
#include "platform/scenekit/KryShownPrimitive.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::atomic<long> gFailedChecks = 0;

std::filesystem::path MakeScratchDirectory() {
    // mkdtemp writes the chosen name over the six X's in place, so it needs this writable string,
    // which then holds the path of the new directory.
    std::string pattern = std::filesystem::temp_directory_path() / "pelorn-fuzz-XXXXXX";
    QO_ASSERT(mkdtemp(pattern.data()));
    return pattern;
}

void PrepareProcess() {
    // The directory has to exist before TMPDIR is set below, since its own place comes from
    // temp_directory_path, which reads TMPDIR. Making it before the atexit call also means that
    // the handler runs before the static path is destroyed.
    const std::filesystem::path& scratch = ScratchDirectory();
    std::atexit([] { std::filesystem::remove_all(ScratchDirectory()); });
    setenv("TMPDIR", scratch.c_str(), 1);
    setenv("HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("KryInstallPath", PELORN_SOURCE_DIR, 1);
    KryCheck::SetHandler([](const KryFailedCheck&) { ++gFailedChecks; });
}

} // namespace

std::string_view TextOf(FuzzInput iInput) {
    return {reinterpret_cast<const char*>(iInput.data()), iInput.size()};
}

const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = MakeScratchDirectory();
    return directory;
}

std::filesystem::path WriteScratchFile(const std::filesystem::path& iName, std::string_view iContent) {
    // An absolute name replaces the scratch directory in this join, so a caller may pass a full
    // path that it built from ScratchDirectory itself.
    const std::filesystem::path path = ScratchDirectory() / iName;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(iContent.data(), std::streamsize(iContent.size()));
    return path;
}

long FailedCheckCount() {
    return gFailedChecks;
}

bool ShowsOnlyFiniteShapes(const KryRep& iRoot) {
    const auto isFinite = [](const KryMathPoint& iPoint) {
        return std::isfinite(iPoint.x) && std::isfinite(iPoint.y) && std::isfinite(iPoint.z);
    };
    bool allFinite = true;
    KryForEachShownPrimitive(iRoot, [&](const KryShownPrimitive& iShown) {
        const KryBoundingBox& extent = iShown.primitive.GetExtent();
        // Once false, the result stays false through the remaining shapes. A scene that shows
        // nothing answers true.
        allFinite =
            allFinite && iShown.worldFromLocal.IsFinite() && isFinite(extent.GetMin()) && isFinite(extent.GetMax());
    });
    return allFinite;
}

bool IsSafeToPrint(std::string_view iText) {
    // Each line must be as the escaping leaves it, less the backslashes, which it escapes too.
    for (std::size_t start = 0; start <= iText.size();) {
        const std::size_t end = std::min(iText.find('\n', start), iText.size());
        const std::string line(iText.substr(start, end - start));
        // A line that spells out \x07 in four characters becomes \x5cx07 on both sides and passes;
        // a raw byte 7 changes on the left side only and fails.
        if (KryEscapeControls(line) != KryUnicodeString(line).ReplaceAll("\\", "\\x5c").Utf8())
            return false;
        start = end + 1;
    }
    return true;
}

void BrokenInvariant(const char* iText, const char* iFile, int iLine) {
    std::fprintf(stderr, "%s:%d: broken invariant: %s\n", iFile, iLine, iText);
    // abort runs no atexit handlers, so the scratch directory and its files remain after a
    // failure.
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    // The span borrows libFuzzer's buffer, so a harness must not keep it beyond the call.
    FuzzOneInput({iData, iSize});
    return 0;
}
