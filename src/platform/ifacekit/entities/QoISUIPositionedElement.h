#pragma once

#include "platform/ifacekit/entities/QoISUIElement.h"
#include "platform/mathcore/KryMathTransformation.h"

/// An element with a place in the room ("physical") and thus in the scene ("virtual").
class QoISUIPositionedElement : public QoISUIElement {
    QO_DECLARE_INTERFACE(QoISUIPositionedElement, QoISUIElement)

public:
    /// The pose in the scene.
    virtual KryMathTransformation GetVirtualGlobalMatrix() const = 0;
    /// The position in the scene.
    virtual KryMathPoint GetVirtualGlobalPose() const = 0;

    /// The pose in the parent's physical frame.
    virtual KryMathTransformation GetPhysicalLocalMatrix() const = 0;
    virtual HRESULT SetPhysicalLocalMatrix(const KryMathTransformation& iMatrix) = 0;
    /// The pose in the room.
    virtual KryMathTransformation GetPhysicalGlobalMatrix() const = 0;

    /// What stands between the parent's pose in the scene and the local matrix.
    virtual KryMathTransformation GetVirtualMapping() const = 0;
    virtual HRESULT SetVirtualMapping(const KryMathTransformation& iMatrix) = 0;
};

using QoISUIPositionedElement_var = KryVar<QoISUIPositionedElement>;
