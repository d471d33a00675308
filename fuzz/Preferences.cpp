// A preferences file as a user's disk holds it: read all or nothing, and what is read is written back in a form that
// reads the same.

#include "Harness.h"

#include "platform/syskit/KrySysPreferenceRepository.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

constexpr const char* kRepository = "Fuzz";

/// What the repository holds, as it would save it.
std::string Saved(KrySysPreferenceRepository& ioRepository) {
    FUZZ_REQUIRE(SUCCEEDED(ioRepository.SaveRepository()));
    std::ifstream file(ioRepository.GetFilePath().Utf8(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    KrySysPreferenceRepository& repository = *KrySysPreferenceRepository::GetPreferenceRepository(kRepository);
    const std::filesystem::path file = repository.GetFilePath().Utf8();
    WriteScratchFile(file.lexically_relative(ScratchDirectory()), TextOf(iInput));

    KrySysPreferenceRepository::ReloadAll();
    const std::string once = Saved(repository);
    KrySysPreferenceRepository::ReloadAll();
    const std::string twice = Saved(repository);
    FUZZ_REQUIRE(once == twice);

    // The magic window takes its stored scale and offsets as they are.
    for (const char* const key : {"modelScale", "modelPosX", "eulerAngleZ"}) {
        double value = 0.0;
        FUZZ_REQUIRE(!repository.ReadPreference(key, value) || std::isfinite(value));
    }
}
