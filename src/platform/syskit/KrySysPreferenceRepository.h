#pragma once

#include "platform/objkit/Result.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <variant>

/// A user's preferences, kept from run to run in "pelorn/<name>.preferences" under `XDG_CONFIG_HOME` or "~/.config".
/// A damaged file counts as an empty one. Host thread only.
class KrySysPreferenceRepository {
public:
    /// The repository of that name, which lasts as long as the process. Null for a name that is not a plain file name.
    static KrySysPreferenceRepository* GetPreferenceRepository(const KryUnicodeString& iName);
    /// Makes every repository drop what it holds and read its file again when next used, as in a new process.
    static void ReloadAll();

    /// @{
    /// False, with the value left alone, when the key is missing or holds another type.
    bool ReadPreference(const KryUnicodeString& iKey, int& oValue);
    bool ReadPreference(const KryUnicodeString& iKey, double& oValue);
    bool ReadPreference(const KryUnicodeString& iKey, KryUnicodeString& oValue);
    /// Also false unless the key holds exactly `iCount` texts.
    bool ReadPreference(const KryUnicodeString& iKey, int iCount, KryListOfKryUnicodeString& oValues);
    /// @}

    /// @{
    /// Replaces the value in memory.
    void WritePreference(const KryUnicodeString& iKey, int iValue);
    /// A number that is not finite removes the key.
    void WritePreference(const KryUnicodeString& iKey, double iValue);
    void WritePreference(const KryUnicodeString& iKey, const KryUnicodeString& iValue);
    void WritePreference(const KryUnicodeString& iKey, const KryListOfKryUnicodeString& iValues);
    /// @}

    /// Replaces the file in one step. E_FAIL leaves the old one whole.
    HRESULT SaveRepository();

    /// Empty when the user has no home directory.
    KryUnicodeString GetFilePath() const;

    using Value = std::variant<int, double, KryListOfKryUnicodeString>;
    using Values = std::map<KryUnicodeString, Value>;

private:
    explicit KrySysPreferenceRepository(KryUnicodeString iName) : m_name(std::move(iName)) {}

    Values& LoadedValues();

    template <class T>
    bool Read(const KryUnicodeString& iKey, T& oValue);

    KryUnicodeString m_name;
    Values m_values;
    bool m_isLoaded = false;
};
