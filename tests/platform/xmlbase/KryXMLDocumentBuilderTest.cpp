/*
 * Parses short documents through the DOM builder and checks the tree, the line numbers, the
 * diagnostics and the refusals. Each text is written to room.xml, turned into an input source by
 * the SAX2 factory and handed to the builder, which yields either a document or E_FAIL with a
 * reason kept as the last error. Schemas preloaded through m_loader stay in force for later parses
 * until the cache is cleared, so the order of calls within a case matters.
 */
#include "platform/devcore/QoDOMHelpers.h"
#include "platform/syskit/KryError.h"
#include "platform/xmlbase/KryIXMLDOMDocumentBuilder.h"
#include "support/TestMain.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace QoDOMHelpers;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kSchema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Room"><xs:complexType><xs:attribute name="walls" type="xs:int"/></xs:complexType></xs:element>
</xs:schema>)";

/// Notices when anybody opens a file.
class OpenWatch {
public:
    // The member initialiser has already opened the queue when this body runs. Opens are counted
    // from here on, so the file must be written beforehand.
    explicit OpenWatch(const std::filesystem::path& iFile) {
        EXPECT_GE(inotify_add_watch(m_queue, iFile.c_str(), IN_OPEN), 0);
    }
    ~OpenWatch() { close(m_queue); }

    bool WasOpened() const {
        inotify_event event;
        // The queue does not block, so with no event waiting read returns -1 at once instead of
        // hanging. A watch on a file itself delivers events without a name, so one fits the plain
        // struct.
        return read(m_queue, &event, sizeof event) > 0;
    }

private:
    int m_queue = inotify_init1(IN_NONBLOCK);
};

class XMLBuilder : public testing::Test {
protected:
    XMLBuilder() {
        CreateKryIXMLSAX2Factory(m_factory, CLSID_XML4C_SAX);
        CreateKryIXMLDOMDocumentBuilder(m_builder, CLSID_XML4C_DOM);
        // The loader comes from the builder, so what is preloaded through it governs what
        // m_builder parses.
        m_loader = m_builder;
    }

    KryISAXInputSource_var Source(const std::string& iText) const {
        KryISAXInputSource_var source;
        EXPECT_EQ(m_factory->CreateInputSourceFromFile(WriteTestFile("room.xml", iText).string(), "Room", source),
                  S_OK);
        return source;
    }

    /// Null when the text is refused.
    KryIDOMDocument_var Parse(const std::string& iText) const {
        KryIDOMDocument_var document;
        const HRESULT result = m_builder->Parse(Source(iText), document, {kEnableNameSpacesOption}, {"true"}, {}, {});
        // The result code and the document must agree: S_OK never comes with a null document, nor
        // E_FAIL with a real one.
        EXPECT_EQ(result, document ? S_OK : E_FAIL);
        return document;
    }

    KryIXMLSAX2Factory_var m_factory;
    KryIXMLDOMDocumentBuilder_var m_builder;
    KryIXMLSchemaLoader_var m_loader;
};

std::vector<std::string> IdsOfWalls(const KryIDOMElement_var& iParent) {
    std::vector<std::string> ids;
    for (const auto& wall : GetElements(iParent, "Wall"))
        ids.push_back(GetAttribute(wall, "id").Utf8());
    return ids;
}

std::string LastDiagnostic() {
    const auto error = KryError::KryGetLastError(E_FAIL);
    return error ? error->GetNLSDiagnostic().Utf8() : "";
}

TEST_F(XMLBuilder, FindsDescendantsInDocumentOrderAndAttributesByQualifiedName) {
    // The root is itself a Wall but not its own descendant, and x:Wall has a different qualified
    // name, so neither appears in the list. Entities and character references arrive expanded.
    const auto root = GetDocumentElement(Parse(R"(<!DOCTYPE Wall [<!ENTITY last "d&#233;">]>
        <Wall id="root" xmlns:x="urn:x" x:kind="prefixed">
          <Wall id="a"><Group><Wall id="b &amp; c"/></Group></Wall> text <x:Wall id="foreign"/> <Wall id="&last;"/>
        </Wall>)"));
    EXPECT_THAT(IdsOfWalls(root), ElementsAre("a", "b & c", "dé"));
    EXPECT_EQ(GetAttribute(root, "x:kind"), "prefixed");
    EXPECT_EQ(GetAttribute(root, "kind"), "");
}

TEST_F(XMLBuilder, EditsTheTreeAndKeepsRemovedNodesUsable) {
    auto document = Parse(R"(<Room><Wall id="a"><Wall id="inner"/></Wall><Wall id="b" old="1"/></Room>)");
    auto root = GetDocumentElement(document);
    // In document order these are a, inner and b, at indices 0, 1 and 2.
    const auto walls = GetElements(root, "Wall");
    KryIDOMElement_var added;
    ASSERT_EQ(document->CreateElement("Wall", added), S_OK);
    added->SetAttribute("id", "<new & odd;>");
    EXPECT_THAT(IdsOfWalls(root), ElementsAre("a", "inner", "b"));

    // Three refusals: inner is a grandchild and not a child of the root, the root cannot go below
    // its own descendant, and an element of another document cannot be adopted.
    EXPECT_EQ(root->RemoveChild(walls[1]), E_INVALIDARG);
    EXPECT_EQ(walls[1]->AppendChild(root), E_INVALIDARG);
    EXPECT_EQ(root->AppendChild(GetDocumentElement(Parse("<Wall/>"))), E_INVALIDARG);

    EXPECT_EQ(root->AppendChild(added), S_OK);
    EXPECT_EQ(root->RemoveChild(walls[0]), S_OK);
    walls[2]->SetAttribute("id", "renamed");
    walls[2]->RemoveAttribute("old");
    EXPECT_THAT(IdsOfWalls(root), ElementsAre("renamed", "<new & odd;>"));
    EXPECT_EQ(GetAttribute(walls[2], "old"), "");

    // The removed wall must keep its own subtree alive without the handles to the document and the
    // root.
    document.Reset();
    root.Reset();
    EXPECT_THAT(IdsOfWalls(walls[0]), ElementsAre("inner"));
}

TEST_F(XMLBuilder, GivesTheLineOnWhichAnElementsStartTagEndsAndNoneForACreatedOne) {
    const auto document = Parse("<Room>\n  <Wall id='a'/>\n  <Wall\n    id='b'>\n  </Wall>\n</Room>");
    std::vector<unsigned int> lines;
    for (const auto& element : {GetDocumentElement(document), GetElements(GetDocumentElement(document), "Wall")[0],
                                GetElements(GetDocumentElement(document), "Wall")[1]}) {
        unsigned int& line = lines.emplace_back();
        EXPECT_EQ(element->GetLineNumber(line), S_OK);
    }
    EXPECT_THAT(lines, ElementsAre(1U, 2U, 4U));

    KryIDOMElement_var added;
    ASSERT_EQ(document->CreateElement("Wall", added), S_OK);
    unsigned int line = 7;
    EXPECT_EQ(added->GetLineNumber(line), S_OK);
    EXPECT_EQ(line, 0U);
}

TEST_F(XMLBuilder, CountsLinesBeyondSixteenBitsInTheTreeAndInItsReasons) {
    // libxml2 keeps 16 bits of a line.
    const std::string far = "<Room>" + std::string(70'000, '\n');
    const auto document = Parse(far + "<Wall/>\n<Wall\n/></Room>");
    std::vector<unsigned int> lines;
    for (const auto& wall : GetElements(GetDocumentElement(document), "Wall"))
        EXPECT_EQ(wall->GetLineNumber(lines.emplace_back()), S_OK);
    EXPECT_THAT(lines, ElementsAre(70'001U, 70'003U));

    EXPECT_FALSE(Parse(far + "<Wall>\n</Room>"));
    EXPECT_THAT(LastDiagnostic(), HasSubstr("room.xml, line 70002: "));
    // Loaded only now, because this schema allows no Wall inside a Room and would refuse the first
    // document above.
    ASSERT_EQ(m_loader->PreloadSchema("", Source(kSchema)), S_OK);
    EXPECT_FALSE(Parse(std::string(70'000, '\n') + "<Room\nwalls='four'/>"));
    EXPECT_THAT(LastDiagnostic(), HasSubstr("room.xml, line 70002: "));
}

TEST_F(XMLBuilder, ShowsTheControlBytesThatItsReasonQuotesEscaped) {
    ASSERT_EQ(m_loader->PreloadSchema("", Source(kSchema)), S_OK);
    // XML holds no ESC, but it holds DEL, line breaks and the CSI of eight bits.
    EXPECT_FALSE(Parse("<Room walls='4\x7f&#13;&#10;&#155;[2J'/>"));
    const std::string diagnostic = LastDiagnostic();
    EXPECT_THAT(diagnostic, HasSubstr("'4\\x7f\\x0d\\x0a\\xc2\\x9b[2J'"));
    EXPECT_EQ(diagnostic.find_first_of("\x7f\r\n"), std::string::npos) << diagnostic;
}

TEST_F(XMLBuilder, RefusesWhatIsNotWellFormedAndSaysWhere) {
    std::string laughs = R"(<!DOCTYPE Room [<!ENTITY e0 "ha">)";
    // Each level doubles the one below, so e39 stands for 2^39 copies of "ha", far too much to
    // expand before refusing.
    for (int level = 1; level < 40; ++level) {
        const std::string lower = "&e" + std::to_string(level - 1) + ";";
        laughs += "<!ENTITY e" + std::to_string(level) + " \"" + lower + lower + "\">";
    }
    laughs += "]><Room>&e39;</Room>";
    for (const std::string& text : {std::string(), std::string("<Room x:undeclared='1'/>"), laughs})
        EXPECT_FALSE(Parse(text)) << text;

    EXPECT_FALSE(Parse("<Room>\n<Wall>\n</Room>"));
    EXPECT_THAT(LastDiagnostic(), HasSubstr("room.xml, line 3"));

    KryISAXInputSource_var source;
    EXPECT_EQ(m_factory->CreateInputSourceFromFile(TestDirectory().string(), "Room", source), E_FAIL);
    EXPECT_FALSE(source);
}

TEST_F(XMLBuilder, RefusesEntitiesThatSwellASmallFileBeyondTheLargestOne) {
    std::string text = "<!DOCTYPE Room [<!ENTITY e '" + std::string(100'000, 'x') + "'>]><Room>";
    // 200 references to 100,000 characters make 20 million from a file of little more than 100 KB,
    // without any nesting.
    for (int wall = 0; wall < 200; ++wall)
        text += "<Wall id='&e;'/>";
    EXPECT_FALSE(Parse(text + "</Room>"));
    EXPECT_THAT(LastDiagnostic(), HasSubstr("expand too far"));
}

TEST_F(XMLBuilder, ValidatesFromThePreloadUntilTheCacheIsCleared) {
    const std::string invalid = "\n<Room walls='four'/>";
    EXPECT_TRUE(Parse(invalid));

    ASSERT_EQ(m_loader->PreloadSchema("", Source(kSchema)), S_OK);
    // A failed preload must leave the earlier schema in force, which the refusal of the invalid
    // text below confirms.
    EXPECT_EQ(m_loader->PreloadSchema("", Source("<NoSchema/>")), E_FAIL);
    EXPECT_TRUE(Parse("<Room walls='4'/>"));
    EXPECT_FALSE(Parse(invalid));
    EXPECT_THAT(LastDiagnostic(), testing::AllOf(HasSubstr("line 2"), HasSubstr("walls")));

    m_loader->ClearSchemaCache();
    EXPECT_TRUE(Parse(invalid));
}

TEST_F(XMLBuilder, OpensNoFileThatADocumentNames) {
    const std::filesystem::path secret = WriteTestFile("secret", "<Wall id='secret'/>");
    const OpenWatch watch(secret);
    ASSERT_EQ(m_loader->PreloadSchema("", Source(kSchema)), S_OK);

    // Entities that need an outside file make the parse fail, whereas a mere mention of an
    // external DTD or a schema location is passed over.
    EXPECT_FALSE(Parse("<!DOCTYPE Room [<!ENTITY e SYSTEM '" + secret.string() + "'>]><Room>&e;</Room>"));
    EXPECT_FALSE(Parse("<!DOCTYPE Room [<!ENTITY % e SYSTEM 'secret'> %e;]><Room/>"));
    EXPECT_TRUE(Parse("<!DOCTYPE Room SYSTEM 'secret'><Room/>"));
    EXPECT_TRUE(Parse("<Room xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                      "xsi:noNamespaceSchemaLocation='secret'/>"));
    EXPECT_FALSE(watch.WasOpened());

    // The counter-check: a real read must trigger the watch, or its silence above would prove
    // nothing.
    ReadWholeFile(secret);
    EXPECT_TRUE(watch.WasOpened());
}

} // namespace
