#pragma once

#include "core/entities/QoSUIElement.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"

#include <utility>

class Kry3DBagRep;
class QoSUIPhysicalEnvironment;
class QoSUIUser;

/// The root of the model. Its matrix maps the room onto the scene, so navigating means changing that one matrix. It
/// also holds the users, the room, and the state that the whole set-up shares.
class PELORN_EXPORT QoSUIInteractionContext : public QoSUIElement {
    QO_DECLARE_CLASS(QoSUIInteractionContext, QoSUIElement)

public:
    /// Raised by Jump, with plain arguments.
    static KryBexEvent* QoSUIInteractionContextJumped();

    /// From the room to the scene.
    virtual KryMathTransformation GetMatrix() const;
    /// @param oCoefficients room for 16 values, column-major
    HRESULT GetMatrix(double* oCoefficients) const;
    /// Raises no event: follow it with RecursiveDispatchSUIEntityUpdated.
    HRESULT SetMatrix(const KryMathTransformation& iMatrix);
    /// Sets the matrix and raises the jumped event, but not the entity-updated event.
    void Jump(const KryMathTransformation& iMatrix);

    /// @{
    /// The uniform scale of the matrix, and its inverse. The stored scales below play no part in them.
    double GetScale() const;
    double GetInvInteractionContextScale() const;
    /// @}

    /// @{
    /// A scale that is not above 0 is refused.
    void InteractionContextScale(double iScale);
    double InteractionContextScale() const { return m_contextScale; }
    void ModelScale(double iScale);
    double ModelScale() const { return m_modelScale; }
    double GetModelScale() const { return m_modelScale; }
    /// @}

    /// Up, in the scene. It is kept as given, not normalised; the zero vector is refused.
    void GroundAxis(const KryMathVector& iAxis);
    KryMathVector GroundAxis() const { return m_groundAxis; }
    void GroundHeight(double iHeight) { m_groundHeight = iHeight; }
    double GroundHeight() const { return m_groundHeight; }
    void TurntableHeight(double iHeight) { m_turntableHeight = iHeight; }
    double TurntableHeight() const { return m_turntableHeight; }

    /// Where a user starts in the ambiance, and the direction of sight there.
    void AmbianceStartingPose(const KryMathPoint& iPoint, const KryMathVector& iDirection);
    std::pair<KryMathPoint, KryMathVector> AmbianceStartingPose() const;

    /// @{
    /// The reps are held weakly, and read null once they are destroyed.
    void Ambiance(Kry3DBagRep* iRep);
    Kry3DBagRep* Ambiance() const { return m_ambiance.Get(); }
    void Turntable(Kry3DBagRep* iRep);
    Kry3DBagRep* Turntable() const { return m_turntable.Get(); }
    void Model(Kry3DBagRep* iRep);
    Kry3DBagRep* Model() const { return m_model.Get(); }
    /// @}

    /// The name of the current navigation mode.
    void NavigationMode(const KryUnicodeString& iName) { m_navigationMode = iName; }
    KryUnicodeString NavigationMode() const { return m_navigationMode; }
    void SuspendNavigation(bool iSuspended) { m_navigationSuspended = iSuspended; }
    bool IsNavigationSuspended() const { return m_navigationSuspended; }

    virtual QoISUIPhysicalEnvironment_var GetPhysicalEnvironment() const;
    virtual HRESULT GetPhysicalEnvironment(QoISUIPhysicalEnvironment*& oEnvironment) const;
    HRESULT GetPhysicalEnvironment(QoSUIPhysicalEnvironment*& oEnvironment) const;
    QoUnknownPtr<QoSUIPhysicalEnvironment> PhysicalEnvironment() const;
    HRESULT SetPhysicalEnvironment(QoSUIPhysicalEnvironment* iEnvironment);

    virtual QoISUIUser_var GetUser(unsigned int iIndex) const;
    virtual HRESULT GetUser(unsigned int iIndex, QoISUIUser*& oUser) const;
    HRESULT GetUser(unsigned int iIndex, QoSUIUser*& oUser) const;
    QoUnknownPtr<QoSUIUser> User(unsigned int iIndex = 0) const;
    virtual unsigned int GetUserCount() const;
    virtual HRESULT GetUserCount(unsigned int& oCount) const;
    HRESULT AddUser(QoSUIUser* iUser);

private:
    KryMathTransformation m_matrix;
    QoWeakPtr<Kry3DBagRep> m_ambiance;
    QoWeakPtr<Kry3DBagRep> m_turntable;
    QoWeakPtr<Kry3DBagRep> m_model;
    KryMathPoint m_ambianceStartPoint;
    KryMathVector m_ambianceStartVector;
    double m_modelScale = 1.0;
    double m_contextScale = 1.0;
    KryMathVector m_groundAxis = kAxisZ;
    double m_groundHeight = 0.0;
    double m_turntableHeight = 0.0;
    KryUnicodeString m_navigationMode;
    bool m_navigationSuspended = false;
};
