#pragma once

#include "core/entities/QoSUIElement.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// An element with a place in the room ("physical") and thus in the scene ("virtual").
///
/// The global matrices are computed from the tree at every call, without allocating.
class PELORN_EXPORT QoSUIPositionedElement : public QoSUIElement {
    QO_DECLARE_CLASS(QoSUIPositionedElement, QoSUIElement)

public:
    /// The position in the scene.
    virtual KryMathPoint GetVirtualGlobalPose() const;

    /// The pose in the scene: the parent's, times the virtual mapping, times the local matrix. A direct child of the
    /// interaction context has the context's matrix alone, and an element without a parent the identity.
    virtual KryMathTransformation GetVirtualGlobalMatrix() const;

    /// The pose in the room: the product of the local matrices from the topmost positioned ancestor down.
    virtual KryMathTransformation GetPhysicalGlobalMatrix() const;

    virtual KryMathTransformation GetPhysicalLocalMatrix() const;
    virtual KryMathTransformation GetVirtualMapping() const;
    virtual HRESULT SetPhysicalLocalMatrix(const KryMathTransformation& iMatrix);
    virtual HRESULT SetVirtualMapping(const KryMathTransformation& iMatrix);

private:
    /// The matrix of the interaction context at the root of the tree; the identity under any other root.
    KryMathTransformation GetInteractionContextMatrix() const;

    KryMathTransformation m_physicalLocal;
    KryMathTransformation m_virtualMapping;
};
