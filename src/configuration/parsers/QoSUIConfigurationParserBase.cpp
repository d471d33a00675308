#include "configuration/parsers/QoSUIConfigurationParserBase.h"

#include "configuration/parsers/QoSUIConfigurationParserUpgrade.h"
#include "configuration/parsers/QoSUILoadErrors.h"
#include "platform/devcore/QoDOMHelpers.h"
#include "platform/objkit/QoOpt.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KryError.h"
#include "platform/syskit/KryPaths.h"
#include "platform/xmlbase/KryIXMLDOMDocumentBuilder.h"

#include <mutex>

namespace {

constexpr const char* kSchemaFolder = "resources/xsd/";
constexpr const char* kSchemaNameVariable = "QO_Configuration_XSDName";
constexpr const char* kDisableSchemaVariable = "QO_DISABLE_CONFIGURATION_SCHEMA";

QoOpt<KryUnicodeString> ReadVariable(const char* iName) {
    const char* const value = KryGetEnv(iName);
    return value ? QoOpt<KryUnicodeString>(value) : QoOpt<KryUnicodeString>();
}

/// The schema that stands in for the standard one, if any.
const QoOpt<KryUnicodeString>& ChosenSchemaName() {
    static const QoOpt<KryUnicodeString> name = ReadVariable(kSchemaNameVariable);
    return name;
}

bool IsSchemaDisabled() {
    static const bool disabled = KryGetEnv(kDisableSchemaVariable) != nullptr;
    return disabled;
}

const QoOpt<KryUnicodeString>& Installation() {
    static const QoOpt<KryUnicodeString> installation = ReadVariable(kInstallPathVariable);
    return installation;
}

/// The schema's path under the installation.
KryUnicodeString SchemaInInstallation() {
    return kSchemaFolder + ChosenSchemaName().value_or(kCurrentSchemaName);
}

/// Fails without an installation. The path is empty when that has no such schema, and is then searched for again.
HRESULT FindSchema(KryUnicodeString& oPath) {
    const QoOpt<KryUnicodeString>& installation = Installation();
    if (!QO_CHECK_AS(installation, "INSTALL_PATH"))
        return E_FAIL;

    static std::mutex mutex;
    static KryUnicodeString path;
    const std::scoped_lock lock(mutex);
    if (path.IsEmpty())
        path = KryFindPath(SchemaInInstallation(), *installation);
    oPath = path;
    return S_OK;
}

/// Null when the file cannot be read.
KryISAXInputSource_var OpenSource(const KryIXMLSAX2Factory& iFactory, const KryUnicodeString& iPath,
                                  const char* iName) {
    KryISAXInputSource_var source;
    QO_CHECK(SUCCEEDED(iFactory.CreateInputSourceFromFile(iPath, iName, source)));
    return source;
}

void PreloadSchema(const KryIXMLSchemaLoader_var& spSchemaLoader, const KryISAXInputSource_var& iSchema) {
    if (QO_CHECK(spSchemaLoader))
        QO_CHECK(SUCCEEDED(spSchemaLoader->PreloadSchema("", iSchema)));
}

void ClearSchema(const KryIXMLSchemaLoader_var& spSchemaLoader) {
    if (QO_CHECK(spSchemaLoader))
        spSchemaLoader->ClearSchemaCache();
}

HRESULT ParseSource(const KryIXMLDOMDocumentBuilder_var& iBuilder, const KryISAXInputSource_var& iSource,
                    KryIDOMDocument_var& oDocument) {
    return iBuilder->Parse(iSource, oDocument, {kEnableNameSpacesOption}, {"true"}, NULL_var, NULL_var);
}

/// The second attempt, for a file that did not turn out to be a valid one of the current format.
HRESULT ParseEarlierFormat(const KryIXMLDOMDocumentBuilder_var& iBuilder, const KryISAXInputSource_var& iSource,
                           const QoSUIConfigurationParserUpgrade& iUpgrader, KryIDOMDocument_var& oDocument) {
    // Whoever chooses a schema wants every file held to it.
    if (!ChosenSchemaName())
        ClearSchema(iBuilder);
    if (const HRESULT result = ParseSource(iBuilder, iSource, oDocument); FAILED(result))
        return result;
    if (iUpgrader.IsCurrentVersion(oDocument))
        return E_FAIL;

    // What the current schema found wrong is no fault in a file of the earlier format.
    KryError::KryCleanLastError();
    return iUpgrader.Upgrade(oDocument);
}

} // namespace

HRESULT QoSUIConfigurationParserBase::LoadDocument(KryIDOMDocument_var& ospDocument, bool iValidate,
                                                   bool iRetryWithoutSchema) const {
    ospDocument.Reset();
    KryIXMLSAX2Factory_var factory;
    if (!QO_CHECK(SUCCEEDED(CreateKryIXMLSAX2Factory(factory, CLSID_XML4C_SAX))))
        return E_FAIL;

    KryUnicodeString schemaPath;
    if (iValidate && FAILED(FindSchema(schemaPath)))
        return E_FAIL;
    const KryISAXInputSource_var spSchemaSource =
        schemaPath.IsEmpty() ? nullptr : OpenSource(*factory, schemaPath, "QoConfiguration");
    const KryISAXInputSource_var spSource = OpenSource(*factory, m_filename, "SUIScenarioConfiguration");
    if (!QO_CHECK(spSource))
        return E_FAIL;
    const bool hasSchema = iValidate && QO_CHECK(spSchemaSource);
    if (iValidate && !hasSchema && !IsSchemaDisabled())
        qoRecordUnvalidated(m_filename, KryMakePath(*Installation(), SchemaInInstallation()), *Installation());

    KryIXMLDOMDocumentBuilder_var builder;
    if (!QO_CHECK(SUCCEEDED(CreateKryIXMLDOMDocumentBuilder(builder, CLSID_XML4C_DOM))))
        return E_FAIL;
    if (hasSchema && !IsSchemaDisabled())
        PreloadSchema(builder, spSchemaSource);

    const QoSUIConfigurationParserUpgrade upgrader(m_filename);
    HRESULT result = ParseSource(builder, spSource, ospDocument);
    if (FAILED(result) ? iRetryWithoutSchema : !upgrader.IsCurrentVersion(ospDocument)) {
        result = ParseEarlierFormat(builder, spSource, upgrader, ospDocument);
        // A schema chosen in the environment holds files of both formats to it.
        if (SUCCEEDED(result) && !ChosenSchemaName()) {
            const KryIDOMElement_var root = QoDOMHelpers::GetDocumentElement(ospDocument);
            qoRecordEarlierFormat(Location(root), QoDOMHelpers::GetAttribute(root, kSchemaLocationAttribute),
                                  kCurrentSchemaName);
        }
    }
    if (FAILED(result)) {
        ospDocument.Reset();
        return result;
    }
    return QO_CHECK(ospDocument) ? S_OK : E_FAIL;
}

HRESULT QoSUIConfigurationParserBase::LoadSection(const KryUnicodeString& iName, KryIDOMElement_var& oSection) const {
    KryIDOMDocument_var document;
    const HRESULT result = LoadDocument(document);
    QoDOMHelpers::GetRootElement(iName, document, oSection);
    return result;
}

KryUnicodeString QoSUIConfigurationParserBase::Location(const KryIDOMElement_var& iElement) const {
    unsigned int line = 0;
    if (iElement)
        iElement->GetLineNumber(line);
    // An element that the upgrade wrote has no line in the file.
    return line > 0 ? m_filename + ", line " + KryUnicodeString::BuildFromNum(line) : m_filename;
}
