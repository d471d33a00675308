#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUICollections.h"

class QoSUIInteractionContext;
class QoSUIPositionedElement;

/// Reads the Interaction section: what the user can do besides navigating.
class QoSUIInteractionConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    /// @param ipContext the model whose entities the section names; borrowed
    QoSUIInteractionConfigurationParser(const KryUnicodeString& iFileName, QoSUIInteractionContext* ipContext)
        : QoSUIConfigurationParserBase(iFileName), m_pContext(ipContext) {}

    /// Appends every mode. One whose axis or centre does not resolve stays nameless and without actions, is recorded as
    /// an error and gives E_FAIL.
    HRESULT Parse(QoSUIInteractionModes& ioModes) const;

private:
    HRESULT ParseInteractionMode(const KryIDOMElement_var& ispElement,
                                 const QoUnknownPtr<QoSUIInteractionMode>& iospInteractionMode) const;

    /// @param oElement stays null when the reference names the context itself, or nothing
    HRESULT ResolveAxisReference(const KryUnicodeString& iReference, QoUnknownPtr<QoSUIPositionedElement>& oElement,
                                 KryMathVector& ioVector, const KryUnicodeString& iDescription) const;

    QoSUIInteractionContext* m_pContext;
};
