/*
 * Looks the repository up by name on each read and copies the number out, so no pointer to it is
 * kept here.
 */
#include "platform/syskit/KrySysSettingRepository.h"

#include "platform/syskit/KrySysPreferenceRepository.h"

#include <cmath>
#include <limits>

namespace {

template <class T>
bool Read(const KryUnicodeString& iRepository, const KryUnicodeString& iAttribute, T& oValue) {
    KrySysPreferenceRepository* const repository = KrySysPreferenceRepository::GetPreferenceRepository(iRepository);
    return repository && repository->ReadPreference(iAttribute, oValue);
}

} // namespace

bool KrySysSettingRepository::ReadAttr(const KryUnicodeString& iAttribute, int& oValue) const {
    return Read(m_name, iAttribute, oValue);
}

bool KrySysSettingRepository::ReadAttr(const KryUnicodeString& iAttribute, float& oValue) const {
    double value = 0.0;
    // The range test must come before the cast, as converting a double that float cannot hold is
    // undefined: 1e39 gives false and leaves oValue alone.
    if (!Read(m_name, iAttribute, value) || std::abs(value) > std::numeric_limits<float>::max())
        return false;
    oValue = static_cast<float>(value);
    return true;
}
