/*
 * Makes the entities of a model through the factory and, where they have a parent, links them to
 * it with a setter passed as a member function pointer. Single children and pairs go through
 * BuildChild and BuildPair; the skeleton grows through GrowPart and CreatePart, which also offer
 * each new part to the map. That map and the current side are the shared state: one overload of
 * BuildUserSkeleton sets the map for the length of its call, and BuildArm sets the side for one
 * arm. Smart pointers hold the new references until Detach hands them out, so an early return
 * releases the rest.
 */
#include "core/entities/QoSUIBuilder.h"

#include "core/QoSUIFactory.h"
#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIEye.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "core/entities/QoSUISkeleton.h"
#include "core/entities/QoSUIUser.h"

#include <functional>
#include <utility>

namespace {

/// Runs a function when its scope ends, however that happens.
template <class Function>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Function iFunction) : m_function(std::move(iFunction)) {}
    // A copy would run the function a second time, when the copy's own scope ends.
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    // Destructors are noexcept by default, so a function that throws here ends the program.
    ~AtScopeEnd() { m_function(); }

private:
    Function m_function;
};

/// Null when the factory fails, which it does with E_FAIL alone.
template <class Entity>
QoUnknownPtr<Entity> Create() {
    QoUnknownPtr<QoSUIEntity> entity;
    QoSUIFactory::CreateEntity(Entity::SlotInterface::kIID, entity.Out());
    return qoCast<Entity>(entity);
}

/// Creates a child, hands it out, and answers the result of linking it.
template <class Parent, class Child>
HRESULT BuildChild(QoSUIEntity* iParent, HRESULT (Parent::*iLink)(Child*), QoSUIEntity*& oChild) {
    auto* const parent = qoCast<Parent>(iParent);
    // Without a parent of the right class nothing is created, so the one test of the child below
    // covers both failures.
    QoUnknownPtr<Child> child = parent ? Create<Child>() : nullptr;
    if (!child)
        return E_FAIL;
    const HRESULT linked = std::invoke(iLink, parent, child.Get());
    // The child is handed out even when the link was refused, so the caller has a reference to
    // release whenever oChild is set, whatever the result says.
    oChild = child.Detach();
    return linked;
}

/// Creates a pair, hands it out, and answers the result of linking it.
template <class Parent, class Child>
HRESULT BuildPair(QoSUIEntity* iParent, HRESULT (Parent::*iLink)(Child*, Child*), QoSUIEntity*& oLeft,
                  QoSUIEntity*& oRight) {
    auto* const parent = qoCast<Parent>(iParent);
    QoUnknownPtr<Child> left = parent ? Create<Child>() : nullptr;
    // Each step needs the one before it, so a right child proves the parent and the left one too.
    // If the right one cannot be made, the left one is released on return and neither out pointer
    // is touched.
    QoUnknownPtr<Child> right = left ? Create<Child>() : nullptr;
    if (!right)
        return E_FAIL;
    const HRESULT linked = std::invoke(iLink, parent, left.Get(), right.Get());
    oLeft = left.Detach();
    oRight = right.Detach();
    return linked;
}

const char* SuffixOf(QoSUIBuilder::SkelBuildSide iSide) {
    switch (iSide) {
    case QoSUIBuilder::SkelBuildSide::Left:
        return "_L";
    case QoSUIBuilder::SkelBuildSide::Right:
        return "_R";
    case QoSUIBuilder::SkelBuildSide::None:
        break;
    }
    // None, and a value outside the enumeration, add nothing to a name.
    return "";
}

} // namespace

template <class Parent, class Part>
QoUnknownPtr<Part> QoSUIBuilder::GrowPart(Parent* iParent, HRESULT (Parent::*iLink)(Part*),
                                          const KryUnicodeString& iName) {
    QoUnknownPtr<Part> part = iParent ? Create<Part>() : nullptr;
    if (part) {
        // The result of the link is not passed on: a part that was created counts as grown, and
        // later parts are attached to it.
        std::invoke(iLink, iParent, part.Get());
        OnNewSkeletonEntity(iName, part.Get());
    }
    return part;
}

// Serves the shoulders and upper legs, whose parent takes both sides in one call, so that neither
// can be linked before the other exists.
template <class Part>
QoUnknownPtr<Part> QoSUIBuilder::CreatePart(const KryUnicodeString& iName) {
    QoUnknownPtr<Part> part = Create<Part>();
    if (part)
        OnNewSkeletonEntity(iName, part.Get());
    return part;
}

HRESULT QoSUIBuilder::BuildInteractionContext(QoSUIEntity*& oIC) {
    return QoSUIFactory::CreateEntity(QoISUIInteractionContext::kIID, oIC);
}

HRESULT QoSUIBuilder::BuildPhysicalEnvironment(QoSUIEntity* iIC, QoSUIEntity*& oEnvironment) {
    return BuildChild(iIC, &QoSUIInteractionContext::SetPhysicalEnvironment, oEnvironment);
}

HRESULT QoSUIBuilder::BuildScreen(QoSUIEntity* iParent, QoSUIEntity*& oScreen) {
    // The head is tried first. Anything else goes on to the environment's branch, where the cast
    // in BuildChild turns a null or unsuitable parent into E_FAIL.
    if (qoCast<QoSUIHead>(iParent))
        return BuildChild(iParent, &QoSUIHead::AddScreen, oScreen);
    return BuildChild(iParent, &QoSUIPhysicalEnvironment::AddScreen, oScreen);
}

HRESULT QoSUIBuilder::BuildUser(QoSUIEntity* iIC, QoSUIEntity*& oUser) {
    return BuildChild(iIC, &QoSUIInteractionContext::AddUser, oUser);
}

HRESULT QoSUIBuilder::BuildHead(QoSUIEntity* iUser, QoSUIEntity*& oHead) {
    QoUnknownPtr<QoSUIEntity> head;
    // Success is judged by whether a head came out, not by the result of linking it.
    BuildChild(iUser, &QoSUIUser::SetHead, head.Out());
    if (!head)
        return E_FAIL;
    QoUnknownPtr<QoSUIEntity> cyclops;
    const HRESULT result = BuildChild(head.Get(), &QoSUIHead::SetCyclops, cyclops.Out());
    // The head is handed out even when its cyclops failed; the result then tells of the cyclops.
    oHead = head.Detach();
    return result;
}

HRESULT QoSUIBuilder::BuildHeadWithEyes(QoSUIEntity* iUser, QoSUIEntity*& oHead) {
    // On failure oHead may already hold a head without a cyclops, which the caller still releases.
    if (const HRESULT result = BuildHead(iUser, oHead); FAILED(result))
        return result;
    QoUnknownPtr<QoSUIEntity> left;
    QoUnknownPtr<QoSUIEntity> right;
    // BuildPair casts its parent itself, so a null cyclops would end in E_FAIL here. The eyes are
    // not handed out; the local references to them end with this call.
    return BuildPair(qoCast<QoSUIHead>(oHead)->Cyclops().Get(), &QoSUICyclops::SetEyes, left.Out(), right.Out());
}

HRESULT QoSUIBuilder::BuildHands(QoSUIEntity* iUser, QoSUIEntity*& oLeft, QoSUIEntity*& oRight) {
    return BuildPair(iUser, &QoSUIUser::SetHands, oLeft, oRight);
}

HRESULT QoSUIBuilder::BuildUserSkeleton(QoSUIEntity* iUser, QoSUIEntity*& oPelvis) {
    auto pelvis = GrowPart(qoCast<QoSUIUser>(iUser), &QoSUIUser::SetPelvis, "Pelvis");
    if (!pelvis)
        return E_FAIL;
    QoUnknownPtr<QoSUIEntity> spine;
    QoUnknownPtr<QoSUIEntity> leftLeg;
    QoUnknownPtr<QoSUIEntity> rightLeg;
    BuildUserSpine(pelvis.Get(), spine.Out());
    const HRESULT result = BuildUserUpperLegs(pelvis.Get(), leftLeg.Out(), rightLeg.Out());
    // Once the pelvis exists it is handed out, whatever became of the spine and the legs.
    oPelvis = pelvis.Detach();
    return result;
}

HRESULT QoSUIBuilder::BuildUserSkeleton(QoSUIEntity* ipSUIUser, SkeletonMap* oParts) {
    // A map that is still set means that a skeleton is being filled, and a second one must not mix
    // its parts into it. A null oParts is accepted: the skeleton is built and nothing is recorded.
    if (!QO_CHECK(ipSUIUser) || !QO_CHECK(!m_SkeletonMap))
        return E_FAIL;
    m_SkeletonMap = oParts;
    // The map belongs to the caller, so the pointer must be dropped on every way out, or the next
    // call would be refused and later parts would go to a map that may be gone.
    const AtScopeEnd forgetMap([this] { m_SkeletonMap = nullptr; });
    QoUnknownPtr<QoSUIEntity> pelvis;
    // This reference to the pelvis is released on return; the map's entry has one of its own.
    return BuildUserSkeleton(ipSUIUser, pelvis.Out());
}

HRESULT QoSUIBuilder::BuildUserSpine(QoSUIEntity* iPelvis, QoSUIEntity*& oFirstSpine) {
    // Each part is grown on the one before, and a null parent gives a null part, so the test of
    // the head covers the whole chain. If Spine3 cannot be made, Spine4, Neck and Head are null
    // too and E_FAIL follows, while Spine1 and Spine2 stay in the map.
    auto first = GrowPart(qoCast<QoSUIPelvis>(iPelvis), &QoSUIPelvis::SetSpine, "Spine1");
    const auto second = GrowPart(first.Get(), &QoSUISpine::SetSpine, "Spine2");
    const auto third = GrowPart(second.Get(), &QoSUISpine::SetSpine, "Spine3");
    const auto upperSpine = GrowPart(third.Get(), &QoSUISpine::SetUpperSpine, "Spine4");
    const auto neck = GrowPart(upperSpine.Get(), &QoSUIUpperSpine::SetNeck, "Neck");
    if (!GrowPart(neck.Get(), &QoSUINeck::SetHead, "Head"))
        return E_FAIL;
    QoUnknownPtr<QoSUIEntity> leftShoulder;
    QoUnknownPtr<QoSUIEntity> rightShoulder;
    const HRESULT result = BuildUserShoulders(upperSpine.Get(), leftShoulder.Out(), rightShoulder.Out());
    oFirstSpine = first.Detach();
    return result;
}

HRESULT QoSUIBuilder::BuildUserShoulders(QoSUIEntity* iUpperSpine, QoSUIEntity*& oLeft, QoSUIEntity*& oRight) {
    auto* const upperSpine = qoCast<QoSUIUpperSpine>(iUpperSpine);
    // These names carry their side themselves, because no side is current yet: "Shoulder_L" plus
    // an empty suffix. Created inside BuildArm, it would be entered as "Shoulder_L_L".
    auto left = upperSpine ? CreatePart<QoSUIShoulder>("Shoulder_L") : nullptr;
    auto right = left ? CreatePart<QoSUIShoulder>("Shoulder_R") : nullptr;
    if (!right)
        return E_FAIL;
    // A refused link does not stop the arms from being built, but its failure takes precedence in
    // the answer.
    const HRESULT linked = upperSpine->SetShoulders(left.Get(), right.Get());
    BuildArm(left.Get(), SkelBuildSide::Left);
    const HRESULT result = BuildArm(right.Get(), SkelBuildSide::Right);
    oLeft = left.Detach();
    oRight = right.Detach();
    return FAILED(linked) ? linked : result;
}

HRESULT QoSUIBuilder::BuildArm(QoSUIEntity* iShoulder, SkelBuildSide iSide) {
    // The old side is captured before the new one is set, and comes back on every way out.
    // Otherwise the suffix would stick to the names of parts created after the arm.
    const AtScopeEnd restoreSide([this, side = m_CurrentSide] { OnNewCurrentSide(side); });
    OnNewCurrentSide(iSide);
    QoUnknownPtr<QoSUIEntity> upperArm;
    return BuildUserShoulder(iShoulder, upperArm.Out());
}

HRESULT QoSUIBuilder::BuildUserShoulder(QoSUIEntity* iShoulder, QoSUIEntity*& oUpperArm) {
    // The names have no side here, as OnNewSkeletonEntity appends the current one: under BuildArm
    // with Left they become "UpperArm_L", "LowerArm_L" and "Hand_L".
    auto upperArm = GrowPart(qoCast<QoSUIShoulder>(iShoulder), &QoSUIShoulder::SetUpperArm, "UpperArm");
    const auto lowerArm = GrowPart(upperArm.Get(), &QoSUIUpperArm::SetLowerArm, "LowerArm");
    if (!GrowPart(lowerArm.Get(), &QoSUILowerArm::SetHand, "Hand"))
        return E_FAIL;
    oUpperArm = upperArm.Detach();
    return S_OK;
}

HRESULT QoSUIBuilder::BuildUserUpperLegs(QoSUIEntity* iPelvis, QoSUIEntity*& oLeft, QoSUIEntity*& oRight) {
    auto* const pelvis = qoCast<QoSUIPelvis>(iPelvis);
    auto left = pelvis ? CreatePart<QoSUIUpperLeg>("UpperLeg_L") : nullptr;
    auto right = left ? CreatePart<QoSUIUpperLeg>("UpperLeg_R") : nullptr;
    if (!right)
        return E_FAIL;
    const HRESULT linked = pelvis->SetUpperLegs(left.Get(), right.Get());
    // Both legs are grown with the side written into the names, so the current side has to be None
    // throughout.
    const auto leftLowerLeg = GrowPart(left.Get(), &QoSUIUpperLeg::SetLowerLeg, "LowerLeg_L");
    const auto rightLowerLeg = GrowPart(right.Get(), &QoSUIUpperLeg::SetLowerLeg, "LowerLeg_R");
    const auto leftFoot = GrowPart(leftLowerLeg.Get(), &QoSUILowerLeg::SetFoot, "Foot_L");
    const auto rightFoot = GrowPart(rightLowerLeg.Get(), &QoSUILowerLeg::SetFoot, "Foot_R");
    // The toes end the two chains, so having both proves the lower legs and feet as well. When the
    // left toe is missing, the right one is not attempted.
    if (!GrowPart(leftFoot.Get(), &QoSUIFoot::SetToe, "Toe_L") ||
        !GrowPart(rightFoot.Get(), &QoSUIFoot::SetToe, "Toe_R"))
        return E_FAIL;
    oLeft = left.Detach();
    oRight = right.Detach();
    return FAILED(linked) ? linked : S_OK;
}

HRESULT QoSUIBuilder::SetInterpupilarDistance(QoSUIEntity* iHead, double iDistance) {
    const auto* const head = qoCast<QoSUIHead>(iHead);
    if (!head)
        return E_FAIL;
    QoUnknownPtr<QoSUICyclops> cyclops;
    const HRESULT result = head->GetCyclops(cyclops.Out());
    // The distance is set whenever a cyclops came out; the result is that of the lookup alone.
    if (cyclops)
        cyclops->SetPupillaryDistance(iDistance);
    return result;
}

HRESULT QoSUIBuilder::SetMatrixInteractionContextAttribute(QoSUIEntity* iIC, const KryMathTransformation& iMatrix) {
    auto* const context = qoCast<QoSUIInteractionContext>(iIC);
    return context ? context->SetMatrix(iMatrix) : E_FAIL;
}

HRESULT QoSUIBuilder::SetNameAttribute(QoSUIEntity* iEntity, const KryUnicodeString& iName) {
    return iEntity ? iEntity->SetName(iName) : E_FAIL;
}

HRESULT QoSUIBuilder::SetPhysicalLocationAttribute(QoSUIEntity* iElement, const KryMathTransformation& iMatrix) {
    auto* const element = qoCast<QoSUIPositionedElement>(iElement);
    return element ? element->SetPhysicalLocalMatrix(iMatrix) : E_FAIL;
}

void QoSUIBuilder::OnNewSkeletonEntity(const KryUnicodeString& iName, QoSUIPositionedElement* iEntity) {
    // Without a map there is nothing to record, which lets the same growing code serve callers
    // that want no map.
    if (!QO_CHECK(iEntity) || !m_SkeletonMap)
        return;
    const KryUnicodeString uSuffix = SuffixOf(m_CurrentSide);
    // A name already in the map is reported by the check, but the new part replaces it all the
    // same.
    QO_CHECK(!m_SkeletonMap->Get(iName + uSuffix));
    // The map stores plain pointers, so a reference is added and detached here for the map's owner
    // to release.
    m_SkeletonMap->Set(iName + uSuffix, qoRetain(iEntity).Detach());
}
