#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/uitools/KryBexHashMap.h"

#include <cstdint>

/// Assembles pieces of the model in code. It sets no pose or size on what it creates.
///
/// Each `Build...` links what it creates under the given parent, and its out pointers receive a reference that the
/// caller releases. An entity argument that is null or of the wrong class gives E_FAIL, and nothing is done.
class QoSUIBuilder : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIBuilder, KryBaseUnknown)

public:
    /// The parts of a skeleton by name: "Pelvis", "Spine1" to "Spine4", "Neck", "Head", and with "_L" or "_R" appended
    /// "Shoulder", "UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot", "Toe".
    using SkeletonMap = KryBexHashMap<KryUnicodeString, QoSUIPositionedElement*>;

    enum class SkelBuildSide : std::uint32_t { Left = 0, Right = 1, None = 2 };

    HRESULT BuildInteractionContext(QoSUIEntity*& oIC);
    HRESULT BuildPhysicalEnvironment(QoSUIEntity* iIC, QoSUIEntity*& oEnvironment);
    /// @param iParent a physical environment or a head
    HRESULT BuildScreen(QoSUIEntity* iParent, QoSUIEntity*& oScreen);
    HRESULT BuildUser(QoSUIEntity* iIC, QoSUIEntity*& oUser);
    /// A head with a cyclops.
    HRESULT BuildHead(QoSUIEntity* iUser, QoSUIEntity*& oHead);
    HRESULT BuildHeadWithEyes(QoSUIEntity* iUser, QoSUIEntity*& oHead);
    /// The hands are handed out even when the user refuses them.
    HRESULT BuildHands(QoSUIEntity* iUser, QoSUIEntity*& oLeft, QoSUIEntity*& oRight);

    /// A whole skeleton. Its head and hands are not the user's own.
    HRESULT BuildUserSkeleton(QoSUIEntity* iUser, QoSUIEntity*& oPelvis);
    /// @param oParts receives every part with a reference that the map's owner releases, also that of an entry which a
    ///        later call overwrites
    HRESULT BuildUserSkeleton(QoSUIEntity* ipSUIUser, SkeletonMap* oParts);
    /// Everything above the pelvis.
    HRESULT BuildUserSpine(QoSUIEntity* iPelvis, QoSUIEntity*& oFirstSpine);
    /// Both shoulders, with their arms.
    HRESULT BuildUserShoulders(QoSUIEntity* iUpperSpine, QoSUIEntity*& oLeft, QoSUIEntity*& oRight);
    /// One arm, down to the hand.
    HRESULT BuildUserShoulder(QoSUIEntity* iShoulder, QoSUIEntity*& oUpperArm);
    /// Both legs, down to the toes.
    HRESULT BuildUserUpperLegs(QoSUIEntity* iPelvis, QoSUIEntity*& oLeft, QoSUIEntity*& oRight);

    /// @param iDistance millimetres
    HRESULT SetInterpupilarDistance(QoSUIEntity* iHead, double iDistance);
    HRESULT SetMatrixInteractionContextAttribute(QoSUIEntity* iIC, const KryMathTransformation& iMatrix);
    HRESULT SetNameAttribute(QoSUIEntity* iEntity, const KryUnicodeString& iName);
    HRESULT SetPhysicalLocationAttribute(QoSUIEntity* iElement, const KryMathTransformation& iMatrix);

private:
    /// Creates a part, links it and enters it in the map. Null without a parent, so that a limb ends at its first gap.
    template <class Parent, class Part>
    QoUnknownPtr<Part> GrowPart(Parent* iParent, HRESULT (Parent::*iLink)(Part*), const KryUnicodeString& iName);

    /// Creates a part that is linked later, and enters it in the map.
    template <class Part>
    QoUnknownPtr<Part> CreatePart(const KryUnicodeString& iName);

    HRESULT BuildArm(QoSUIEntity* iShoulder, SkelBuildSide iSide);

    void OnNewSkeletonEntity(const KryUnicodeString& iName, QoSUIPositionedElement* iEntity);
    void OnNewCurrentSide(SkelBuildSide iSide) { m_CurrentSide = iSide; }

    SkeletonMap* m_SkeletonMap = nullptr; ///< the caller's, set only while BuildUserSkeleton fills it
    SkelBuildSide m_CurrentSide = SkelBuildSide::None;
};
