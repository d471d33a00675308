// A message catalog of the installation: a key that the file lacks gives the default, one that it holds gives the same
// well-formed text at every request, with each parameter put in once.

#include "Harness.h"

#include "platform/syskit/KryMsgCatalog.h"

#include <cstdlib>

namespace {

/// Keys that the shipped catalogs use, and some that the input may hold.
constexpr const char* kKeys[] = {"Menu.Title", "ScreenERR_0001.Diagnostic", "Calibrate.CalibrationSucceeded", "a", "",
                                 "="};
constexpr const char* kDefault = "\x01 no such key";
/// A parameter that looks like a placeholder must come out as it is.
constexpr const char* kParameter = "{2}\xe2\x82\xac";

/// An installation of its own, with the input as its only catalog.
const std::filesystem::path& Installation() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path path = ScratchDirectory() / "installation";
        setenv("KryInstallPath", path.c_str(), 1);
        return path;
    }();
    return root;
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    WriteScratchFile(Installation() / "resources/msgcatalog/Fuzz.txt", TextOf(iInput));
    for (const char* const key : kKeys) {
        const KryUnicodeString bare = KryMsgCatalog::BuildMessage("Fuzz", key, {}, kDefault);
        const KryUnicodeString filled = KryMsgCatalog::BuildMessage("Fuzz", key, {kParameter}, kDefault);
        FUZZ_REQUIRE(KryMsgCatalog::BuildMessage("Fuzz", key, {kParameter}, kDefault) == filled);
        if (bare == kDefault)
            continue;
        FUZZ_REQUIRE(KryUnicodeString(bare.Utf8()) == bare);
        // A passage that names a parameter is kept whole, marks and all, without one, and shown without its marks
        // with it.
        if (!bare.Contains("{["))
            FUZZ_REQUIRE(filled == bare.ReplaceAll("{1}", kParameter));
    }
}
