#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"

/// The schema that a file of the current format names on its root element, in this attribute.
inline constexpr const char* kCurrentSchemaName = "QoConfiguration_v1.xsd";
inline constexpr const char* kSchemaLocationAttribute = "xsi:noNamespaceSchemaLocation";

/// Rewrites a document of the earlier format, in memory, so that the parsers of the sections know one format only.
///
/// That format had other names in its device mappings, and inverted an axis on the mapping instead of the transform.
class QoSUIConfigurationParserUpgrade final : public QoSUIConfigurationParserBase {
public:
    using QoSUIConfigurationParserBase::QoSUIConfigurationParserBase;

    bool IsCurrentVersion(const KryIDOMDocument_var& iDocument) const;

    /// A null document is left alone.
    HRESULT Upgrade(const KryIDOMDocument_var& ioDocument) const;

private:
    using TransformNames = KryListOfKryUnicodeString;

    static HRESULT UpgradeDeviceMapping(const KryIDOMDocument_var& ioDocument, TransformNames& oInverted);
    static void UpgradeNavigation(const KryIDOMDocument_var& ioDocument, const TransformNames& iInverted);
    static void MarkInvertedTransforms(const KryIDOMElement_var& ioMode, const TransformNames& iInverted);
};
