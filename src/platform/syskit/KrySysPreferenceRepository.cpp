/*
 * Keeps named sets of typed preferences in memory, each backed by a text file of its own. Reads
 * and writes both go through LoadedValues(), which parses the file on first use and again after
 * ReloadAll(). A write changes memory only, until SaveRepository() formats the whole set and
 * replaces the file.
 */
#include "platform/syskit/KrySysPreferenceRepository.h"

#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

// The file has one line for each key, and a last line that shows it to be whole:
//
//     int "markerSize" 134
//     double "modelScale" 0.5
//     texts "imageSource" 2 "QoImageFileCapture" "Screenshot.png"
//     end

namespace {

using Value = KrySysPreferenceRepository::Value;
using Values = KrySysPreferenceRepository::Values;

// Applies to loading and saving alike, so a file too large to be read back is not written.
constexpr std::size_t kMaxFileSize = 1 << 20;
constexpr std::string_view kTypeWords[] = {"int", "double", "texts"}; // in the order of Value's alternatives
constexpr std::string_view kEndWord = "end";

std::map<KryUnicodeString, KrySysPreferenceRepository>& Repositories() {
    // Never destroyed: a scenario that is deactivated at exit still saves its preferences.
    static auto& repositories = *new std::map<KryUnicodeString, KrySysPreferenceRepository>;
    return repositories;
}

KryUnicodeString PreferenceDirectory() {
    // An empty variable counts as unset. With neither variable set the result is empty, and
    // GetFilePath() passes that on.
    if (const KryUnicodeString chosen = KryGetEnv("XDG_CONFIG_HOME"); !chosen.IsEmpty())
        return KryMakePath(chosen, "pelorn");
    const KryUnicodeString home = KryGetEnv("HOME");
    return home.IsEmpty() ? home : KryMakePath(home, ".config/pelorn");
}

void WriteValue(std::ostream& oFile, int iValue) {
    oFile << iValue;
}

void WriteValue(std::ostream& oFile, double iValue) {
    // With max_digits10 digits the text reads back as the very same double; fewer could change it.
    oFile << std::setprecision(std::numeric_limits<double>::max_digits10) << iValue;
}

void WriteValue(std::ostream& oFile, const KryListOfKryUnicodeString& iTexts) {
    // The count comes first because it tells ReadTexts() where to stop. Quoting keeps spaces and
    // quotation marks within a text.
    oFile << iTexts.Size();
    for (const KryUnicodeString& text : iTexts)
        oFile << ' ' << std::quoted(text.Utf8());
}

std::string Format(const Values& iValues) {
    std::ostringstream file;
    // Parse() uses the same locale. Another one could write 0.5 with a comma or group the digits
    // of 1234.
    file.imbue(std::locale::classic());
    for (const auto& [key, value] : iValues) {
        file << kTypeWords[value.index()] << ' ' << std::quoted(key.Utf8()) << ' ';
        std::visit([&file](const auto& iValue) { WriteValue(file, iValue); }, value);
        file << '\n';
    }
    file << kEndWord << '\n';
    return file.str();
}

template <class Number>
Value ReadNumber(std::istream& iFile) {
    Number number = 0;
    // Text that is no number puts the stream in a failed state, which makes Parse() discard
    // everything.
    iFile >> number;
    return number;
}

Value ReadTexts(std::istream& iFile) {
    int count = 0;
    iFile >> count;
    KryListOfKryUnicodeString texts;
    // The count is tested before the read, so nothing of the next line is consumed once the list
    // is full.
    for (std::string text; texts.Size() < count && iFile >> std::quoted(text);)
        texts.Append(text);
    return texts;
}

// Indexed like kTypeWords: a new alternative of Value needs its word and its reader at the same
// position.
constexpr Value (*kReaders[])(std::istream&) = {ReadNumber<int>, ReadNumber<double>, ReadTexts};

/// All or nothing.
Values Parse(const std::string& iContent) {
    std::istringstream file(iContent);
    file.imbue(std::locale::classic());
    Values values;
    std::string word;
    // Reaching the end word leaves the stream good, while running out of input leaves it failed;
    // the return below relies on that difference.
    while (file >> word && word != kEndWord) {
        // An unknown word gives the size of the array, one past the last valid index.
        const auto type = static_cast<std::size_t>(std::ranges::find(kTypeWords, word) - std::begin(kTypeWords));
        std::string key;
        if (type == std::size(kTypeWords) || !(file >> std::quoted(key)))
            return {};
        values.insert_or_assign(key, kReaders[type](file));
    }
    // A file cut off before "end" yields no values, even if its lines so far were well formed. So
    // does empty content.
    return file ? values : Values();
}

} // namespace

KrySysPreferenceRepository* KrySysPreferenceRepository::GetPreferenceRepository(const KryUnicodeString& iName) {
    // The name becomes part of a file name, so one with a slash or backslash is refused: "a/b"
    // splits into "a/" and "b", and "b" differs from the name.
    if (iName.IsEmpty() || KrySplitPath(iName).fileName != iName)
        return nullptr;
    // An existing repository is kept with its values. Map entries do not move, so pointers given
    // out earlier stay valid when more are added.
    return &Repositories().try_emplace(iName, KrySysPreferenceRepository(iName)).first->second;
}

void KrySysPreferenceRepository::ReloadAll() {
    // Nothing is read here; the next access to each repository does that and replaces its values,
    // including any unsaved ones.
    for (auto& [name, repository] : Repositories())
        repository.m_isLoaded = false;
}

template <class T>
bool KrySysPreferenceRepository::Read(const KryUnicodeString& iKey, T& oValue) {
    const Values& values = LoadedValues();
    const auto entry = values.find(iKey);
    // The stored type must match exactly: an int is not read as a double. On failure oValue keeps
    // its value, so a caller can preset a default.
    if (entry == values.end() || !std::holds_alternative<T>(entry->second))
        return false;
    oValue = std::get<T>(entry->second);
    return true;
}

bool KrySysPreferenceRepository::ReadPreference(const KryUnicodeString& iKey, int& oValue) {
    return Read(iKey, oValue);
}

bool KrySysPreferenceRepository::ReadPreference(const KryUnicodeString& iKey, double& oValue) {
    return Read(iKey, oValue);
}

bool KrySysPreferenceRepository::ReadPreference(const KryUnicodeString& iKey, KryUnicodeString& oValue) {
    KryListOfKryUnicodeString texts;
    // A single text is stored as a list of one, so a list of two is not found here.
    if (!ReadPreference(iKey, 1, texts))
        return false;
    oValue = texts[1];
    return true;
}

bool KrySysPreferenceRepository::ReadPreference(const KryUnicodeString& iKey, int iCount,
                                                KryListOfKryUnicodeString& oValues) {
    // The local list keeps oValues unchanged when the count is wrong.
    KryListOfKryUnicodeString texts;
    if (!Read(iKey, texts) || texts.Size() != iCount)
        return false;
    oValues = std::move(texts);
    return true;
}

void KrySysPreferenceRepository::WritePreference(const KryUnicodeString& iKey, int iValue) {
    LoadedValues().insert_or_assign(iKey, iValue);
}

void KrySysPreferenceRepository::WritePreference(const KryUnicodeString& iKey, double iValue) {
    // Infinity and NaN would be written as words that ReadNumber() cannot read, and Parse() would
    // then drop the whole file.
    if (std::isfinite(iValue))
        LoadedValues().insert_or_assign(iKey, iValue);
    else
        LoadedValues().erase(iKey);
}

void KrySysPreferenceRepository::WritePreference(const KryUnicodeString& iKey, const KryUnicodeString& iValue) {
    WritePreference(iKey, KryListOfKryUnicodeString{iValue});
}

void KrySysPreferenceRepository::WritePreference(const KryUnicodeString& iKey,
                                                 const KryListOfKryUnicodeString& iValues) {
    LoadedValues().insert_or_assign(iKey, iValues);
}

HRESULT KrySysPreferenceRepository::SaveRepository() {
    // Loading first keeps the keys in the file that nobody has touched since the start.
    const std::string content = Format(LoadedValues());
    // The directory must exist before KryReplaceFile() runs, which creates its draft there.
    const bool isSaved = content.size() <= kMaxFileSize && KryCreateDirectory(PreferenceDirectory()) == KryLibSuccess &&
                         KryReplaceFile(GetFilePath(), content) == KryLibSuccess;
    return isSaved ? S_OK : E_FAIL;
}

KryUnicodeString KrySysPreferenceRepository::GetFilePath() const {
    const KryUnicodeString directory = PreferenceDirectory();
    return directory.IsEmpty() ? directory : KryMakePath(directory, m_name + ".preferences");
}

KrySysPreferenceRepository::Values& KrySysPreferenceRepository::LoadedValues() {
    // The flag is set before the file is read, so a missing or unreadable file gives an empty set
    // and is not tried again until ReloadAll().
    if (!std::exchange(m_isLoaded, true))
        m_values = Parse(KryReadFile(GetFilePath(), kMaxFileSize).value_or(""));
    return m_values;
}
