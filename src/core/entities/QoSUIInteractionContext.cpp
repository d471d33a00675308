/*
 * Implements the root element of the model: its matrix, the scales and scene settings stored
 * beside it, and typed access to the room and the users. Calls made through the public interface
 * arrive at the tie class, which forwards them to the element. The room and the users are not
 * fields; they are children, reached through the part and child helpers of the base class by type
 * and index. Both SetMatrix and Jump replace the matrix, and Jump also dispatches an event.
 */
#include "core/entities/QoSUIInteractionContext.h"

#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIUser.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/uitools/KryBexEventArgs.h"
#include "platform/uitools/KryBexEventFactory.h"

namespace {

// Holds no state of its own. The this-> is needed because Target comes from a base that depends on
// Impl, where a bare name would not be looked up.
template <class Impl>
class QoISUIInteractionContextTie : public QoISUIElementTie<Impl, QoISUIInteractionContext> {
    QoISUIPhysicalEnvironment_var GetPhysicalEnvironment() const override {
        return this->Target().GetPhysicalEnvironment();
    }
    HRESULT GetPhysicalEnvironment(QoISUIPhysicalEnvironment*& oEnvironment) const override {
        return this->Target().GetPhysicalEnvironment(oEnvironment);
    }
    unsigned int GetUserCount() const override { return this->Target().GetUserCount(); }
    HRESULT GetUserCount(unsigned int& oCount) const override { return this->Target().GetUserCount(oCount); }
    QoISUIUser_var GetUser(unsigned int iIndex) const override { return this->Target().GetUser(iIndex); }
    HRESULT GetUser(unsigned int iIndex, QoISUIUser*& oUser) const override {
        return this->Target().GetUser(iIndex, oUser);
    }
    KryMathTransformation GetMatrix() const override { return this->Target().GetMatrix(); }
    HRESULT SetMatrix(const KryMathTransformation& iMatrix) override { return this->Target().SetMatrix(iMatrix); }
    // The two scales have different sources: this one is computed from the matrix, while
    // GetModelScale returns a stored number that SetMatrix does not touch.
    double GetScale() const override { return this->Target().GetScale(); }
    double GetModelScale() const override { return this->Target().GetModelScale(); }
};

} // namespace

QO_BIND_TIE(QoISUIInteractionContext, QoSUIInteractionContext);

KryBexEvent* QoSUIInteractionContext::QoSUIInteractionContextJumped() {
    // Created on the first call and kept, so listeners and Jump all work with the same event
    // pointer.
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<KryBexEventArgs, QoSUIInteractionContext>("QoSUIInteractionContextJumped");
    return event;
}

KryMathTransformation QoSUIInteractionContext::GetMatrix() const {
    return m_matrix;
}

HRESULT QoSUIInteractionContext::GetMatrix(double* oCoefficients) const {
    return m_matrix.GetCoefficients(oCoefficients, KryMathTransformation::kHomogeneousCoefficientCount);
}

HRESULT QoSUIInteractionContext::SetMatrix(const KryMathTransformation& iMatrix) {
    m_matrix = iMatrix;
    return S_OK;
}

void QoSUIInteractionContext::Jump(const KryMathTransformation& iMatrix) {
    // Stored before the dispatch, so that a handler calling GetMatrix already reads the new
    // matrix.
    m_matrix = iMatrix;
    // The temporary that holds the arguments lives until the end of this statement, and so through
    // the whole Dispatch call.
    Dispatch(qoMake<KryBexEventArgs>(QoSUIInteractionContextJumped()).Get());
}

double QoSUIInteractionContext::GetScale() const {
    return m_matrix.GetScale();
}

// A matrix that scales by 4 gives 0.25. The value is worked out on each call, so it follows every
// change of the matrix.
double QoSUIInteractionContext::GetInvInteractionContextScale() const {
    return 1.0 / GetScale();
}

void QoSUIInteractionContext::InteractionContextScale(double iScale) {
    // A refused value leaves the old one in place: after -2 on a new context the scale is still
    // 1.0. NaN is refused too, since it fails the comparison.
    if (QO_CHECK_AS(iScale > 0.0, "iScale>0."))
        m_contextScale = iScale;
}

void QoSUIInteractionContext::ModelScale(double iScale) {
    if (QO_CHECK_AS(iScale > 0.0, "iScale>0."))
        m_modelScale = iScale;
}

void QoSUIInteractionContext::GroundAxis(const KryMathVector& iAxis) {
    // Just the exact zero vector is turned away; (0, 0, 2) has a square norm of 4 and is stored
    // with its length of 2.
    if (QO_CHECK_AS(iAxis.SquareNorm() != 0.0, "iAxis.SquareNorm()"))
        m_groundAxis = iAxis;
}

void QoSUIInteractionContext::AmbianceStartingPose(const KryMathPoint& iPoint, const KryMathVector& iDirection) {
    // Point and direction are set together and read back as a pair, so a reader gets values that
    // belong to each other.
    m_ambianceStartPoint = iPoint;
    m_ambianceStartVector = iDirection;
}

std::pair<KryMathPoint, KryMathVector> QoSUIInteractionContext::AmbianceStartingPose() const {
    return {m_ambianceStartPoint, m_ambianceStartVector};
}

void QoSUIInteractionContext::Ambiance(Kry3DBagRep* iRep) {
    m_ambiance = iRep;
}

void QoSUIInteractionContext::Turntable(Kry3DBagRep* iRep) {
    m_turntable = iRep;
}

void QoSUIInteractionContext::Model(Kry3DBagRep* iRep) {
    m_model = iRep;
}

QoISUIPhysicalEnvironment_var QoSUIInteractionContext::GetPhysicalEnvironment() const {
    return PhysicalEnvironment();
}

HRESULT QoSUIInteractionContext::GetPhysicalEnvironment(QoISUIPhysicalEnvironment*& oEnvironment) const {
    // Index 0 is fixed because there is one room, set through SetSingleChild. Indices count per
    // type, so the first user is at index 0 as well.
    return GetPart<QoSUIPhysicalEnvironment>(0, oEnvironment);
}

HRESULT QoSUIInteractionContext::GetPhysicalEnvironment(QoSUIPhysicalEnvironment*& oEnvironment) const {
    return GetPart<QoSUIPhysicalEnvironment>(0, oEnvironment);
}

QoUnknownPtr<QoSUIPhysicalEnvironment> QoSUIInteractionContext::PhysicalEnvironment() const {
    return PartAt<QoSUIPhysicalEnvironment>(0);
}

HRESULT QoSUIInteractionContext::SetPhysicalEnvironment(QoSUIPhysicalEnvironment* iEnvironment) {
    return SetSingleChild(iEnvironment, QoISUIPhysicalEnvironment::kIID);
}

unsigned int QoSUIInteractionContext::GetUserCount() const {
    // Counts by class, whereas the overload below asks for the children by interface id and can
    // return an error code.
    return CountParts<QoSUIUser>();
}

HRESULT QoSUIInteractionContext::GetUserCount(unsigned int& oCount) const {
    return GetChildCount(QoISUIUser::kIID, oCount);
}

QoISUIUser_var QoSUIInteractionContext::GetUser(unsigned int iIndex) const {
    return User(iIndex);
}

HRESULT QoSUIInteractionContext::GetUser(unsigned int iIndex, QoSUIUser*& oUser) const {
    // Both overloads look up the same QoSUIUser; what differs is the pointer type handed back.
    return GetPart<QoSUIUser>(iIndex, oUser);
}

HRESULT QoSUIInteractionContext::GetUser(unsigned int iIndex, QoISUIUser*& oUser) const {
    return GetPart<QoSUIUser>(iIndex, oUser);
}

QoUnknownPtr<QoSUIUser> QoSUIInteractionContext::User(unsigned int iIndex) const {
    return PartAt<QoSUIUser>(iIndex);
}

HRESULT QoSUIInteractionContext::AddUser(QoSUIUser* iUser) {
    // Null is answered here with an error code and does not reach AddChild.
    return iUser ? AddChild(iUser) : E_INVALIDARG;
}
