#pragma once

#include "platform/ifacekit/entities/QoISUIPhysicalEnvironment.h"
#include "platform/ifacekit/entities/QoISUIUser.h"

/// The root of the model, which maps the room onto the scene.
class QoISUIInteractionContext : public QoISUIElement {
    QO_DECLARE_INTERFACE(QoISUIInteractionContext, QoISUIElement)

public:
    virtual QoISUIPhysicalEnvironment_var GetPhysicalEnvironment() const = 0;
    virtual HRESULT GetPhysicalEnvironment(QoISUIPhysicalEnvironment*& oEnvironment) const = 0;

    virtual unsigned int GetUserCount() const = 0;
    virtual HRESULT GetUserCount(unsigned int& oCount) const = 0;
    virtual QoISUIUser_var GetUser(unsigned int iIndex) const = 0;
    virtual HRESULT GetUser(unsigned int iIndex, QoISUIUser*& oUser) const = 0;

    /// From the room to the scene.
    virtual KryMathTransformation GetMatrix() const = 0;
    /// Raises no event.
    virtual HRESULT SetMatrix(const KryMathTransformation& iMatrix) = 0;

    /// The uniform scale of the matrix.
    virtual double GetScale() const = 0;
    virtual double GetModelScale() const = 0;
};

using QoISUIInteractionContext_var = KryVar<QoISUIInteractionContext>;
