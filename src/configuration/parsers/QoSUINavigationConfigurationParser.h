#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUICollections.h"
#include "platform/objkit/QoOpt.h"

class QoSUIInteractionContext;
class QoSUINavigationConstraint;
class QoSUINavigationTransform;
class QoSUIPositionedElement;

/// Reads the Navigation section: the modes, each with its transforms and constraints.
class QoSUINavigationConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    /// @param ipContext the model whose entities the section names; not null, and it must outlive the modes
    QoSUINavigationConfigurationParser(const KryUnicodeString& iFileName, QoSUIInteractionContext* ipContext);

    /// Adds the modes whose names are not taken yet. A faulty transform or constraint is recorded as an error and left
    /// out, which gives E_FAIL once all the rest has been read.
    HRESULT Parse(QoSUINavigationModes& ioModes) const;

private:
    class Entry;
    using Transform = QoUnknownPtr<QoSUINavigationTransform>;
    using Constraint = QoUnknownPtr<QoSUINavigationConstraint>;

    /// An axis or a centre, in the frame of an element of the model.
    struct Reference {
        KryMathVector vector;
        QoSUIPositionedElement* element = nullptr; ///< null for the context's own frame
    };

    HRESULT ParseNavigationMode(const KryIDOMElement_var& iElement, QoSUINavigationMode& ioMode) const;

    /// @{
    /// Adds what the element describes. A type that a file cannot describe is skipped.
    HRESULT ParseTransform(const KryIDOMElement_var& iElement, QoSUINavigationMode& ioMode) const;
    HRESULT ParseConstraint(const KryIDOMElement_var& iElement, QoSUINavigationMode& ioMode) const;
    /// @}

    static void ParseTransformAttributes(const KryIDOMElement_var& iElement, QoSUINavigationTransform& ioTransform);
    static void ParseConstraintAttributes(const KryIDOMElement_var& iElement, QoSUINavigationConstraint& ioConstraint);

    /// @{
    /// Null, with the faults recorded, for a faulty element.
    Transform ParseTranslate(const Entry& iEntry) const;
    Transform ParseRotate(const Entry& iEntry) const;
    Transform ParseScale(const Entry& iEntry) const;
    Transform ParseTeleport(const Entry& iEntry) const;
    Transform ParseResetHorizontal(const Entry& iEntry) const;

    static Constraint ParseLimitPosition(const Entry& iEntry);
    static Constraint ParseLimitPositionOffset(const Entry& iEntry);
    static Constraint ParseLimitOrientation(const Entry& iEntry);
    static Constraint ParseLimitScale(const Entry& iEntry);
    static Constraint ParseAlignWith(const Entry& iEntry);
    /// @}

    /// @{
    /// Empty, with the faults recorded, for a faulty reference. An absent one is the zero vector of the context.
    QoOpt<Reference> ResolveAxisReference(const Entry& iEntry, const char* iAttribute) const;
    QoOpt<Reference> ResolvePointReference(const Entry& iEntry, const char* iAttribute) const;
    QoOpt<Reference> ResolveReference(const Entry& iEntry, const char* iAttribute, const char* iLabel,
                                      decltype(&ParseAxisReference) iSyntax) const;
    /// @}

    QoSUIInteractionContext* m_pContext;
};
