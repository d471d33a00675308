/*
 * Checks how a message is looked up in a catalog file, how its placeholders are filled, and how
 * KryError words itself from the result. The fixture points KryInstallPath at the test directory,
 * where the catalogs are written, and tests change that variable or the files to see what happens
 * without them. An error keeps its key and parameters and looks the words up when asked, so the
 * same object can answer differently before and after such a change.
 */
#include "platform/syskit/KryMsgCatalog.h"
#include "platform/syskit/KryError.h"
#include "support/Mutations.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MessageCatalog : public testing::Test {
protected:
    MessageCatalog() {
        SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
        // Sets traps around the key Title: a comment that looks like an entry, a longer key with
        // the same beginning, spaces around key and value, a second equals sign and a carriage
        // return. The last entry has no line end.
        WriteTestFile("resources/msgcatalog/Demo.txt", "# Title = a comment\n"
                                                       "Title.Long = wrong\n"
                                                       "  Title =  a = b\\nc \r\n"
                                                       "Lost.Request = No {2} in {1}.\n"
                                                       "Lost.Diagnostic = Try {1}");
    }
};

} // namespace

TEST_F(MessageCatalog, GivesTheTextOfTheExactKeyOrTheDefault) {
    EXPECT_EQ(KryMsgCatalog::BuildMessage("Demo", "Title"), "a = b\nc");
    // The beginning of a key is no match, so the default is returned.
    EXPECT_EQ(KryMsgCatalog::BuildMessage("Demo", "Tit", {}, "default"), "default");
    EXPECT_EQ(KryMsgCatalog::BuildMessage("Missing", "Title"), "");
}

TEST_F(MessageCatalog, FillsEachPlaceholderOnceAndKeepsThoseWithoutAParameter) {
    // The parameters look like placeholders themselves. The text comes out with them in place, so
    // what has been filled in is not searched again.
    EXPECT_EQ(KryMsgCatalog::BuildMessage("Demo", "Lost.Request", {"{2}", "{1}"}), "No {1} in {2}.");
    EXPECT_EQ(KryMsgCatalog::BuildMessage("Demo", "Lost.Request", {"room"}), "No {2} in room.");
}

TEST_F(MessageCatalog, ShowsAMarkedPassageWhenEachOfItsPlaceholdersHasAParameterAndKeepsEveryBracket) {
    // The marks {[ and ]} enclose a passage that depends on its placeholders. The one around the
    // full stop has none, so it is shown in each case.
    WriteTestFile("resources/msgcatalog/Sightings.txt", "Seen = The {1} was seen{[ at {2}]}, {3} times{[.]}\n"
                                                        "Keys = Press [Enter] on [{1}, {2}].");
    const struct {
        const char* key;
        KryListValKryUnicodeString parameters;
        KryMsgCatalog::Missing missing;
        const char* text;
    } cases[] = {
        {"Seen", {"cat", "home", "3"}, KryMsgCatalog::Missing::Kept, "The cat was seen at home, 3 times."},
        {"Seen", {"cat", "home", "3"}, KryMsgCatalog::Missing::LeftOut, "The cat was seen at home, 3 times."},
        {"Seen", {"cat", "{[{3}]}"}, KryMsgCatalog::Missing::Kept, "The cat was seen at {[{3}]}, {3} times."},
        {"Seen", {"cat"}, KryMsgCatalog::Missing::Kept, "The cat was seen{[ at {2}]}, {3} times."},
        {"Seen", {"cat"}, KryMsgCatalog::Missing::LeftOut, "The cat was seen, times."},
        {"Seen", {}, KryMsgCatalog::Missing::LeftOut, "The was seen, times."},
        // Brackets that the text means are no passage, with or without a placeholder inside.
        {"Keys", {"0", "1"}, KryMsgCatalog::Missing::LeftOut, "Press [Enter] on [0, 1]."},
        {"Keys", {"0", "1"}, KryMsgCatalog::Missing::Kept, "Press [Enter] on [0, 1]."},
    };
    // A missing parameter under Kept leaves placeholder and marks visible. Under LeftOut the
    // passage disappears, and a placeholder outside one goes together with a neighbouring space,
    // which turns ", {3} times" into ", times".
    for (const auto& [key, parameters, missing, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(KryMsgCatalog::BuildMessage("Sightings", key, parameters, {}, missing), text);
    }
}

TEST_F(MessageCatalog, WordsAnErrorWhoseKeyAndParametersStandInWithoutIt) {
    const auto error = qoMake<KryError>("Lost", "Demo");
    error->SetNLSRequestParams({"room", "screen"});
    error->SetNLSDiagnosticParams({"again"});
    // The error adds .Request or .Diagnostic to its key Lost to find the entry in the catalog
    // Demo.
    EXPECT_EQ(error->GetNLSRequest(), "No screen in room.");
    EXPECT_EQ(error->Clone()->GetNLSDiagnostic(), "Try again");
    // An error leaves out what it is not given.
    const auto shortOfParameters = qoMake<KryError>("Lost", "Demo");
    shortOfParameters->SetNLSRequestParams({"room"});
    EXPECT_EQ(shortOfParameters->GetNLSRequest(), "No in room.");

    SetTestEnvironment("KryInstallPath", nullptr);
    // Without a catalog the key and the bracketed parameters still tell what happened.
    EXPECT_EQ(error->GetNLSRequest(), "Lost [room] [screen]");
    const std::string diagnostic = error->GetNLSDiagnostic().Utf8();
    EXPECT_TRUE(diagnostic.starts_with("Lost [again] (no words")) << diagnostic;
    EXPECT_NE(diagnostic.find("resources/msgcatalog/Demo.txt"), std::string::npos) << diagnostic;
    EXPECT_NE(diagnostic.find("KryInstallPath is not set"), std::string::npos) << diagnostic;
    EXPECT_NE(diagnostic.find("set KryInstallPath to the folder where the library is installed"), std::string::npos)
        << diagnostic;
    // The advice must fit the cause: with the variable unset, the wording for a wrongly set folder
    // must not appear.
    EXPECT_EQ(diagnostic.find("KryInstallPath names"), std::string::npos) << diagnostic;

    const std::string empty = (TestDirectory() / "empty").string();
    // The folder exists but has no catalog, the other cause, for which the diagnostic names the
    // folder that was searched.
    std::filesystem::create_directories(empty);
    SetTestEnvironment("KryInstallPath", empty.c_str());
    const std::string elsewhere = error->GetNLSDiagnostic().Utf8();
    EXPECT_NE(elsewhere.find("was not found in " + empty + ", which KryInstallPath names"), std::string::npos)
        << elsewhere;
}

TEST_F(MessageCatalog, AnErrorShowsTheControlBytesOfItsParametersEscapedWithOrWithoutItsWords) {
    const auto error = qoMake<KryError>("Lost", "Demo");
    // The explicit length of 7 carries the zero byte into the parameter.
    error->SetNLSRequestParams({"room\n", std::string("scr\0een", 7)});
    error->SetNLSDiagnosticParams({"\x1b[2Jagain"});
    EXPECT_EQ(error->GetNLSRequest(), "No scr\\x00een in room\\x0a.");
    EXPECT_EQ(error->GetNLSDiagnostic(), "Try \\x1b[2Jagain");

    SetTestEnvironment("KryInstallPath", nullptr);
    // The escaping holds in the fallback text too, where no catalog is involved.
    EXPECT_EQ(error->GetNLSRequest(), "Lost [room\\x0a] [scr\\x00een]");
}

TEST_F(MessageCatalog, ThatIsDamagedGivesTheDefaultOrSomethingThatItHolds) {
    const std::string path = "resources/msgcatalog/Demo.txt";
    // The sound content is read once, before the first damaged copy is written over the same file.
    ForEachDamagedCopy(ReadWholeFile(TestDirectory() / path), 200, [&](const std::string& iContent) {
        WriteTestFile(path, iContent);
        // The parameter is the placeholder itself, so filling it in changes nothing and the result
        // can be looked for in the file as it stands.
        const KryUnicodeString text = KryMsgCatalog::BuildMessage("Demo", "Lost.Diagnostic", {"{1}"}, "Try");
        // The catalog turns a written \n into a line end, so the content is converted likewise
        // before the search.
        EXPECT_TRUE(text == "Try" || KryUnicodeString(iContent).ReplaceAll("\\n", "\n").Contains(text)) << text;
    });
}

TEST(LastError, ExplainsAFailureUntilItIsCleaned) {
    KryError::KrySetLastError(qoMake<KryError>("Lost", "Demo"));
    // A success code gets no error even while one is set, and asking does not remove it, as the
    // next line shows.
    EXPECT_FALSE(KryError::KryGetLastError(S_OK));
    ASSERT_TRUE(KryError::KryGetLastError(E_FAIL));
    KryError::KryCleanLastError();
    EXPECT_FALSE(KryError::KryGetLastError(E_FAIL));
}
