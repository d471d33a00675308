/*
 * Checks that preferences come back exactly after a save and a reload, that a damaged file yields
 * nothing, and that the file's text does not follow the global locale. The fixture writes three
 * values and saves them first, so a file exists before a test damages or reloads it. ReloadAll
 * plays the part of a program restart: later reads see what the file holds and not what was last
 * written in memory. SavedFile and LoadsFrom go around the repository to the raw text, which lets
 * the tests compare it or swap it for broken content.
 */
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/syskit/KrySysSettingRepository.h"
#include "support/Mutations.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>

namespace {

class Preferences : public testing::Test {
protected:
    Preferences() {
        m_repository.WritePreference("a count", -3);
        // The sum is 0.30000000000000004, which needs 17 significant digits. Text with fewer
        // digits would come back as another double and fail the exact comparison.
        m_repository.WritePreference("scale", 0.1 + 0.2);
        m_repository.WritePreference("source", kAwkwardTexts);
        EXPECT_EQ(m_repository.SaveRepository(), S_OK);
    }

    std::string SavedFile() const { return ReadWholeFile(m_repository.GetFilePath().Utf8()); }

    /// Whether the first key of the file is there after a restart with this content.
    bool LoadsFrom(const std::string& iContent) {
        WriteTestFile(m_repository.GetFilePath().Utf8(), iContent);
        KrySysPreferenceRepository::ReloadAll();
        int count = 0;
        return m_repository.ReadPreference("a count", count);
    }

    // An empty text, quotes, line breaks, a non-ASCII letter and a backslash right before the
    // closing quote: what a quoted, line-based format can get wrong.
    const KryListOfKryUnicodeString kAwkwardTexts{"", "say \"é\"\nend\n", "C:\\"};
    KrySysPreferenceRepository& m_repository = *KrySysPreferenceRepository::GetPreferenceRepository("Demo");
};

} // namespace

TEST_F(Preferences, ComeBackExactlyInTheNextRunIfTheyWereSaved) {
    // A NaN does not make the save fail. It is just not found after the reload.
    m_repository.WritePreference("lost", std::nan(""));
    ASSERT_EQ(m_repository.SaveRepository(), S_OK);
    // Written after the save, so the reload must drop 99 and bring back -3.
    m_repository.WritePreference("a count", 99);
    KrySysPreferenceRepository::ReloadAll();

    int count = 0;
    double scale = 0.0;
    KryListOfKryUnicodeString source;
    EXPECT_TRUE(m_repository.ReadPreference("a count", count));
    EXPECT_TRUE(m_repository.ReadPreference("scale", scale));
    EXPECT_TRUE(m_repository.ReadPreference("source", 3, source));
    // Reuses scale on purpose: the exact comparison below also proves that a failed read leaves
    // its output alone.
    EXPECT_FALSE(m_repository.ReadPreference("lost", scale));
    EXPECT_EQ(count, -3);
    EXPECT_EQ(scale, 0.1 + 0.2);
    EXPECT_EQ(source, kAwkwardTexts);
}

TEST_F(Preferences, OfAnotherTypeOrCountReadAsMissing) {
    int number = 7;
    KryListOfKryUnicodeString texts;
    EXPECT_FALSE(m_repository.ReadPreference("scale", number));
    // Three texts are stored, so asking for two is a miss and not a shortened list.
    EXPECT_FALSE(m_repository.ReadPreference("source", 2, texts));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(texts.IsEmpty());
}

TEST_F(Preferences, InADamagedFileAreAllDropped) {
    const std::string whole = SavedFile();
    ASSERT_TRUE(LoadsFrom(whole));
    // The entry that LoadsFrom asks for comes first in the file, so a reader that kept what it had
    // parsed before the cut would be caught. The longest copy tried lacks the last two characters.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length)
        EXPECT_FALSE(LoadsFrom(whole.substr(0, length))) << length;
    // The bad line stands between a good entry and the end mark, and the good entry must go with
    // it. 99999999999 is too large for a 32-bit int, and the texts line announces two billion
    // items but has one.
    for (const char* line : {"texts \"t\" 2000000000 \"a\"", "int \"i\" 99999999999", "double \"d\" nan", "what"})
        EXPECT_FALSE(LoadsFrom("int \"a count\" 1\n" + std::string(line) + "\nend\n")) << line;
}

TEST_F(Preferences, ThatAMutatedFileStillYieldsCanBeSavedAndReadAgain) {
    // A damaged copy may load or not, so that result is ignored. What must hold is that whatever
    // was loaded, once saved, loads and saves again to the same bytes.
    ForEachDamagedCopy(SavedFile(), 50, [this](const std::string& iContent) {
        LoadsFrom(iContent);
        ASSERT_EQ(m_repository.SaveRepository(), S_OK);
        const std::string saved = SavedFile();
        LoadsFrom(saved);
        ASSERT_EQ(m_repository.SaveRepository(), S_OK);
        EXPECT_EQ(SavedFile(), saved);
    });
}

TEST_F(Preferences, AreWrittenAndReadAlikeInEveryLocale) {
    struct DecimalComma final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::string classic = SavedFile();
    // The locale owns the facet and deletes it. The checks up to the restore are EXPECT, not
    // ASSERT, so that a failure cannot leave the decimal comma in force for later tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_TRUE(LoadsFrom(classic));
    EXPECT_EQ(m_repository.SaveRepository(), S_OK);
    std::locale::global(previous);
    EXPECT_EQ(SavedFile(), classic);
}

TEST_F(Preferences, StayInsideTheirDirectoryAndReportAFailedSave) {
    EXPECT_EQ(KrySysPreferenceRepository::GetPreferenceRepository("../Demo"), nullptr);
    // The configuration directory now names a plain file, so nothing can be created below it and
    // the save has to fail.
    SetTestEnvironment("XDG_CONFIG_HOME", WriteTestFile("not-a-directory", "").c_str());
    EXPECT_EQ(m_repository.SaveRepository(), E_FAIL);
}

TEST_F(Preferences, ServeAsTheSettingsOfTheSameName) {
    // Fits a double but not a float, whose limit is about 3.4e38. The read as a float must fail
    // and not give infinity, and value keeps the 0.3 read before.
    m_repository.WritePreference("huge", 1e300);
    const KrySysSettingRepository settings("Demo");
    float value = 0.0F;
    EXPECT_TRUE(settings.ReadAttr("scale", value));
    EXPECT_FALSE(settings.ReadAttr("huge", value));
    EXPECT_FALSE(settings.ReadAttr("unset", value));
    EXPECT_FLOAT_EQ(value, 0.3F);
}
