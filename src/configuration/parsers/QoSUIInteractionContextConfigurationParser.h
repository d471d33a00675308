#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"

class QoSUIInteractionContext;
class QoSUIScreen;
class QoSUIUser;

/// Reads the SUI section: the room with its screens, and the people in it.
class QoSUIInteractionContextConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    using QoSUIConfigurationParserBase::QoSUIConfigurationParserBase;

    /// E_FAIL, with the whole model all the same, when a screen of the room lies off the displays.
    /// @param oContext null, without a failure, unless the file has exactly one SUI, SUIScenario and InteractionContext
    /// @param iScenarioType a file of another type is only warned about; empty accepts any
    HRESULT Parse(QoUnknownPtr<QoSUIInteractionContext>& oContext, const KryUnicodeString& iScenarioType) const;

private:
    static HRESULT ParseInteractionContext(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext);
    static void ParseUser(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext);
    static void ParseHead(const KryIDOMElement_var& iElement, QoSUIUser& ioUser);
    static void ParseHand(const KryIDOMElement_var& iElement, QoSUIUser& ioUser);
    static HRESULT ParsePhysicalEnvironment(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext);

    /// @param ioParent a head or the physical environment
    template <class Parent>
    static HRESULT ParseScreens(const KryIDOMElement_var& iElement, Parent& ioParent);
    static HRESULT ParseScreen(const KryIDOMElement_var& iElement, QoSUIScreen& ioScreen);
};
