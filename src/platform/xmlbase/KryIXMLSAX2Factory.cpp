/*
 * Loads a file into memory and hands it on as an input source that owns its bytes, path and name.
 * The file is read while the source is made, so later changes on disk do not reach a parse. A
 * failed read leaves its message through KryXMLError.
 */
#include "platform/xmlbase/KryIXMLSAX2Factory.h"

#include "platform/syskit/KryFiles.h"
#include "platform/xmlbase/KryXMLError.h"

namespace {

// 16 << 20 is 16,777,216 bytes, which also fits the int length that the document builder passes to
// libxml2.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

class FileSource final : public KryISAXInputSource {
public:
    FileSource(std::string iContent, const KryUnicodeString& iPath, const KryUnicodeString& iName)
        : m_content(std::move(iContent)), m_path(iPath), m_name(iName) {}

    std::string_view GetContent() const override { return m_content; }
    const KryUnicodeString& GetPath() const override { return m_path; }
    const KryUnicodeString& GetName() const override { return m_name; }

private:
    std::string m_content;
    KryUnicodeString m_path;
    KryUnicodeString m_name;
};

class Factory final : public KryIXMLSAX2Factory {
public:
    HRESULT CreateInputSourceFromFile(const KryUnicodeString& iPath, const KryUnicodeString& iName,
                                      KryISAXInputSource_var& oSource) const override {
        // Cleared first, so that a failed read cannot leave the caller's earlier source in place.
        oSource.Reset();
        std::optional<std::string> content = KryReadFile(iPath, kMaxFileSize);
        if (!content)
            return KryXMLError::Fail(KryXMLError::kUnreadable, iName, {iPath});
        oSource = qoMake<FileSource>(std::move(*content), iPath, iName);
        return S_OK;
    }
};

} // namespace

HRESULT CreateKryIXMLSAX2Factory(KryIXMLSAX2Factory_var& oFactory, const GUID& iClassId) {
    if (iClassId != CLSID_XML4C_SAX)
        return E_INVALIDARG;
    oFactory = qoMake<Factory>();
    return S_OK;
}
