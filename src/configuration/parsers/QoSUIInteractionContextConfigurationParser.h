#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"

class QoSUIInteractionContext;
class QoSUIScreen;
class QoSUIUser;

/// Reads the SUI section: the room with its screens, and the people in it.
class QoSUIInteractionContextConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    using QoSUIConfigurationParserBase::QoSUIConfigurationParserBase;

    /// The type of the set-up whose screens of the room must each give a size: a wall without one keeps the desktop's
    /// pixels and camera, a CAVE has nothing to take it from.
    static constexpr const char* kCaveScenarioType = "CAVE";

    /// E_FAIL, with the whole model all the same, when a screen of the room lies off the displays or has no area, as a
    /// CAVE's screen without a size has none.
    /// @param oContext null, without a failure but with the fault recorded, unless the file has exactly one SUI,
    /// SUIScenario and InteractionContext
    /// @param iScenarioType a file of another type is only warned about; empty accepts any
    HRESULT Parse(QoUnknownPtr<QoSUIInteractionContext>& oContext, const KryUnicodeString& iScenarioType) const;

private:
    /// @param iIsSizeRequired a screen of the room without a size is refused, too
    HRESULT ParseInteractionContext(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext,
                                    bool iIsSizeRequired) const;
    void ParseUser(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext) const;
    void ParseHead(const KryIDOMElement_var& iElement, QoSUIUser& ioUser) const;
    static void ParseHand(const KryIDOMElement_var& iElement, QoSUIUser& ioUser);
    HRESULT ParsePhysicalEnvironment(const KryIDOMElement_var& iElement, QoSUIInteractionContext& ioContext,
                                     bool iIsSizeRequired) const;

    /// @param ioParent a head or the physical environment
    template <class Parent>
    HRESULT ParseScreens(const KryIDOMElement_var& iElement, Parent& ioParent, bool iIsSizeRequired = false) const;
    static HRESULT ParseScreen(const KryIDOMElement_var& iElement, QoSUIScreen& ioScreen);
    /// False, with the fault recorded, for a screen of the room whose written size leaves it without width or height,
    /// or that has to give one and does not.
    bool HasArea(const KryIDOMElement_var& iElement, const QoSUIScreen& iScreen, bool iIsSizeRequired) const;

    /// The one element of that name below the parent, at any depth. Null when there is none, or several, which is
    /// recorded.
    /// @param iParentName says which element the parent is
    /// @param iIsRequired records that there is none, too
    KryIDOMElement_var OnlyElement(const KryIDOMElement_var& iParent, const char* iParentName, const char* iName,
                                   bool iIsRequired) const;
};
