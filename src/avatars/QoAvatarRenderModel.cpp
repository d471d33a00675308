/*
 * Draws an avatar from the state its engine holds, and passes requests on to that engine or to the
 * drawn reps. Step runs the engine first, then goes role by role: a tracked role gets a rep that
 * fits the engine's present system and is posed and shown, while the rep of an untracked one is
 * hidden, except a peer's headset. Lasers make a round trip, since the setters write them to the
 * engine and the next Step reads them back for drawing. Whatever draws depends on m_renderRep,
 * which stays null in a model created from an engine alone.
 */
#include "avatars/QoAvatarRenderModel.h"

#include "platform/devcore/avatar/QoAvatarRenderRep.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"

#include <cmath>

namespace {

// The headset is left out because Step decides its visibility separately and it has no controller
// settings.
constexpr QoAvatar::Role kControllerRoles[] = {QoAvatar::HandRight, QoAvatar::HandLeft, QoAvatar::Stylus};

constexpr double kAnalogDeadZone = 0.01;

struct ComponentRange {
    QoAtomicType::Type type;
    QoAtomicID first;
    QoAtomicID last;
    QoAvatar::Role role;
};

// IDs are unique only within a type, so a lookup needs both: BUTTON 2 lies on the right hand and
// TRACKER 2 on the left. Both ends of a range are included. The ranges of one type must not
// overlap, since the first match wins. An ID in a gap, such as BUTTON 6, yields RoleUndef.
constexpr ComponentRange kComponentRoles[] = {
    {QoAtomicType::BUTTON, 0, 4, QoAvatar::HandRight},   {QoAtomicType::BUTTON, 20, 21, QoAvatar::HandRight},
    {QoAtomicType::BUTTON, 8, 12, QoAvatar::HandLeft},   {QoAtomicType::ANALOG, 0, 2, QoAvatar::HandRight},
    {QoAtomicType::ANALOG, 20, 22, QoAvatar::HandRight}, {QoAtomicType::ANALOG, 10, 12, QoAvatar::HandLeft},
    {QoAtomicType::TRACKER, 0, 0, QoAvatar::HMD},        {QoAtomicType::TRACKER, 1, 1, QoAvatar::HandRight},
    {QoAtomicType::TRACKER, 2, 2, QoAvatar::HandLeft},   {QoAtomicType::TRACKER, 3, 4, QoAvatar::HMD},
    {QoAtomicType::TRACKER, 5, 5, QoAvatar::Stylus},
};

QoAvatar::Role RoleOfComponent(QoAtomicType::Type iType, QoAtomicID iID) {
    for (const ComponentRange& range : kComponentRoles) {
        if (range.type == iType && range.first <= iID && iID <= range.last)
            return range.role;
    }
    return QoAvatar::RoleUndef;
}

/// A stylus has the right hand's components.
const QoControllerIDs& ComponentsOf(QoAvatar::Role iRole) {
    return iRole == QoAvatar::HandLeft ? QoHeadsetIDs::kLeft : QoHeadsetIDs::kRight;
}

} // namespace

QoUnknownPtr<QoAvatarRenderModel> QoAvatarRenderModel::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                              QoRenderMode iMode, QoUnknownPtr<QoAvatarEngine> iModel,
                                                              bool iShowControllers, bool iStepGenericTrackers,
                                                              bool iAnalogFeedback, bool iAnimatedComponents) {
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iModel.Get()))
        return {};
    auto renderRep = QoAvatarRenderRep::Create(std::move(iRenderTarget), iMode);
    if (!QO_CHECK(renderRep.Get()))
        return {};

    auto avatar = Create(std::move(iModel));
    avatar->m_renderRep = std::move(renderRep);
    avatar->m_stepGenericTrackers = iStepGenericTrackers;
    avatar->m_animatedComponents = iAnimatedComponents;
    for (const QoAvatar::Role role : kControllerRoles)
        avatar->m_controllers[role] = {.model = iShowControllers, .analogFeedback = iAnalogFeedback};
    return avatar;
}

QoUnknownPtr<QoAvatarRenderModel> QoAvatarRenderModel::Create(QoUnknownPtr<QoAvatarEngine> iModel) {
    if (!QO_CHECK(iModel.Get()))
        return {};
    return qoAdopt(new QoAvatarRenderModel(std::move(iModel)));
}

QoAvatarRenderModel::QoAvatarRenderModel(QoUnknownPtr<QoAvatarEngine> iEngine) : m_engine(std::move(iEngine)) {}

QoAvatarRenderModel::~QoAvatarRenderModel() = default;

void QoAvatarRenderModel::Step() {
    // The engine steps even when nothing is drawn, so that poses stay current for callers. It must
    // come first, because all the drawing below reads from it.
    m_engine->Step();
    if (!m_renderRep)
        return;

    // Has to precede the headset's Display call below, because it shows or hides the headset by
    // tracking alone.
    StepTrackedObject(QoAvatar::HMD);
    // Users never see their own headset, and always a peer's, even one that has lost tracking.
    if (QoTrackedObjectRenderRep* const headset = RepOf(QoAvatar::HMD))
        headset->Display(IsRemote());

    for (const QoAvatar::Role role : kControllerRoles)
        StepTrackedObject(role);
    if (m_stepGenericTrackers)
        StepGenericTrackers();
}

void QoAvatarRenderModel::StepTrackedObject(QoAvatar::Role iRole) {
    const auto pose = m_engine->TrackedObject(iRole);
    if (!pose) {
        // Uses RepOf rather than UpToDateRepOf, so that a role that was never tracked gets no rep
        // just to be hidden. The laser is cleared here because this path never reaches StepLaser.
        if (QoTrackedObjectRenderRep* const lost = RepOf(iRole)) {
            lost->Display(false);
            lost->ResetLaser();
        }
        return;
    }

    QoTrackedObjectRenderRep* const rep = UpToDateRepOf(iRole);
    if (!rep)
        return;
    rep->Pose(*pose);
    StepLaser(iRole, *rep);
    Show(*rep);
    if (iRole == QoAvatar::HMD)
        return;

    const ControllerDisplay& display = m_controllers[iRole];
    rep->DisplayWVR(display.model);
    if (display.analogFeedback)
        StepAnalogFeedback(iRole);
}

// Copies the engine's laser to the rep. When the engine has none for the role, the drawn one is
// cleared, which is how the public ResetLaser takes effect.
void QoAvatarRenderModel::StepLaser(QoAvatar::Role iRole, QoTrackedObjectRenderRep& ioRep) const {
    const auto laser = m_engine->Laser(iRole);
    if (!laser) {
        ioRep.ResetLaser();
        return;
    }
    const auto look = m_engine->LaserProp(iRole);
    if (QO_CHECK_AS(look, "Internal error") && look->visibility != QoCollabVisibility::PeersOnly)
        ioRep.Laser(*laser, *look);
}

void QoAvatarRenderModel::StepAnalogFeedback(QoAvatar::Role iRole) {
    const QoControllerIDs& components = ComponentsOf(iRole);
    const auto thumb = ThumbOnPad(components.padX, components.padY);
    // The ID of the X component stands for the whole pad. With the thumb off it, the default
    // transformation merely fills the argument.
    m_renderRep->DisplayAnalogFeedback(thumb.has_value(), components.padX, thumb.value_or(KryMathTransformation()));
}

QoOpt<KryMathTransformation> QoAvatarRenderModel::ThumbOnPad(QoAtomicID iAnalogX, QoAtomicID iAnalogY) const {
    const double x = m_engine->AnalogValue(iAnalogX);
    const double y = m_engine->AnalogValue(iAnalogY);
    const bool touched = std::abs(x) > kAnalogDeadZone && std::abs(y) > kAnalogDeadZone;
    if (!touched)
        return {};

    KryMathTransformation controllerFromPad;
    KryMathTransformation sceneFromPad;
    float width = 0.0F;
    float height = 0.0F;
    float otherExtent = 0.0F;
    // The X component supplies the width and the Y component the height; otherExtent takes the
    // extent that is not wanted. Both calls write controllerFromPad, so the Y component's pose is
    // the one used below.
    if (!GetComponentPosition(QoAtomicType::ANALOG, iAnalogX, controllerFromPad, sceneFromPad, width, otherExtent) ||
        !GetComponentPosition(QoAtomicType::ANALOG, iAnalogY, controllerFromPad, sceneFromPad, otherExtent, height))
        return {};
    // A value of 1 reaches the edge, half an extent from the pad's origin. With x = 0.5, y = -0.5
    // and a pad 40 wide and 30 high, the offset is (10, -7.5, 0) in the pad's frame.
    return controllerFromPad * KryMathTransformation::Translation({x * width / 2.0, y * height / 2.0, 0.0});
}

// Serves the existing reps first and makes new ones afterwards. The second loop runs over poses, a
// local copy, so creating a rep cannot disturb the iteration.
void QoAvatarRenderModel::StepGenericTrackers() {
    const QoTrackerPoses poses = m_engine->GenericTrackedObjects();
    const QoAvatarRenderRep::Trackers& reps = m_renderRep->GenericTrackedObjects();
    for (const auto& [id, rep] : reps) {
        if (const auto pose = poses.find(id); pose != poses.end()) {
            rep->Pose(pose->second);
            Show(*rep);
        } else {
            // The rep is hidden, not removed, so the tracker reappears with it once its ID has a
            // pose again.
            rep->Display(false);
        }
    }

    // A new tracker stays hidden until the next step poses it.
    for (const auto& [id, pose] : poses) {
        if (reps.contains(id))
            continue;
        QoTrackedObjectRenderRep* const trackerRep = m_renderRep->CreateGenericTrackedObject(id);
        if (!QO_CHECK(trackerRep))
            return;
        // Labels count from 1: the ID kFirstGenericTracker + 2 reads 3.
        trackerRep->Info(KryUnicodeString::BuildFromNum(id - QoHeadsetIDs::kFirstGenericTracker + 1));
    }
}

// Variant and alpha are passed on each time, so a change of leader or a call to Alpha reaches a
// tracked object at the next step.
void QoAvatarRenderModel::Show(QoTrackedObjectRenderRep& ioRep) const {
    ioRep.LookVariant(LookVariant());
    ioRep.Alpha(m_alpha);
    ioRep.Display(true);
}

QoOpt<KryMathTransformation> QoAvatarRenderModel::TrackedPose(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole != QoAvatar::RoleUndef))
        return {};
    return m_engine->TrackedObject(iRole);
}

QoTrackerPoses QoAvatarRenderModel::GenericTrackedPoses() const {
    return m_engine->GenericTrackedObjects();
}

bool QoAvatarRenderModel::Role(QoAvatar::Role iRole) const {
    return TrackedPose(iRole) && m_renderRep;
}

QoAvatar::Role QoAvatarRenderModel::FindSUI(const KryUnicodeString& iSUIName) const {
    return m_engine->FindSUI(iSUIName);
}

KryUnicodeString QoAvatarRenderModel::HostId() const {
    return m_engine->HostId();
}

KryUnicodeString QoAvatarRenderModel::Name() const {
    return m_engine->Name();
}

bool QoAvatarRenderModel::Leader() const {
    return m_engine->Leader();
}

void QoAvatarRenderModel::EnableOverlays() {
    m_engine->EnableOverlays();
}

void QoAvatarRenderModel::Overlay(const KryUnicodeString& iTexture, unsigned long long iMs) {
    if (QO_CHECK(iTexture!="") && !m_engine->Overlay(iTexture, iMs))
        Info(QoAvatar::HandRight, iTexture);
}

void QoAvatarRenderModel::FadeDisplay(bool iFade, unsigned long long iMs) {
    m_engine->FadeDisplay(iFade, iMs);
}

// Writes to the engine and leaves the rep alone; StepLaser picks up pose and look later and needs
// both. On a peer the call does nothing, since that avatar's lasers are read from its own engine.
void QoAvatarRenderModel::Laser(QoAvatar::Role iSide, const KryMathTransformation& iPose, const QoLaserProp& iLook) {
    if (!QO_CHECK(iSide != QoAvatar::RoleUndef) || !DrawsOwnLasers())
        return;
    m_engine->SetLaser(iSide, iPose);
    m_engine->SetLaserProp(iSide, iLook);
}

void QoAvatarRenderModel::ResetLaser(QoAvatar::Role iSide) {
    if (QO_CHECK(iSide != QoAvatar::RoleUndef) && DrawsOwnLasers())
        m_engine->ResetLaser(iSide);
}

void QoAvatarRenderModel::FreezeLaser(QoAvatar::Role iSide) {
    if (!QO_CHECK(iSide != QoAvatar::RoleUndef) || !DrawsOwnLasers())
        return;
    if (const auto laser = m_engine->Laser(iSide))
        m_engine->SetLaserLocal(iSide, *laser);
}

void QoAvatarRenderModel::FreezeLaser(QoAvatar::Role iSide, double iMM) {
    if (!QO_CHECK(iSide != QoAvatar::RoleUndef) || !QO_CHECK(iMM > 0.) || !DrawsOwnLasers())
        return;
    // The aim points along its -Z, so 500 gives a translation of (0, 0, -500) in the aim's own
    // frame, which the aim then takes into the scene. A role that has no rep yet has no aim, and
    // the call changes nothing.
    if (const auto aim = Aim(iSide))
        m_engine->SetLaserLocal(iSide, *aim * KryMathTransformation::Translation(kAxisZ * -iMM));
}

QoOpt<KryMathTransformation> QoAvatarRenderModel::Aim(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole != QoAvatar::RoleUndef) || !RepOf(iRole))
        return {};
    return RepOf(iRole)->Aim();
}

QoOpt<KryMathTransformation> QoAvatarRenderModel::AimLocal(QoAvatar::Role iRole) const {
    if (!QO_CHECK(m_renderRep) || !RepOf(iRole))
        return {};
    return RepOf(iRole)->AimLocal();
}

QoOpt<QoSphere> QoAvatarRenderModel::BoundingSphere(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole != QoAvatar::RoleUndef) || !RepOf(iRole))
        return {};
    return RepOf(iRole)->BoundingSphere();
}

void QoAvatarRenderModel::Display(bool iShown) {
    if (m_renderRep)
        m_renderRep->Display(iShown);
}

bool QoAvatarRenderModel::Display() const {
    return m_renderRep && m_renderRep->Display();
}

void QoAvatarRenderModel::DisplayController(bool iShown, QoAvatar::Role iRole) {
    if (!m_renderRep)
        return;
    // Stored as well as applied, because StepTrackedObject sets the model's visibility from this
    // value on every step and would undo a direct change.
    m_controllers[iRole].model = iShown;
    if (QoTrackedObjectRenderRep* const rep = RepOf(iRole))
        rep->DisplayWVR(iShown);
}

void QoAvatarRenderModel::DisplayAnalogFeedback(bool iShown, QoAvatar::Role iRole) {
    m_controllers[iRole].analogFeedback = iShown;
    // No later step would take away a mark that is showing now.
    if (!iShown && RepOf(iRole))
        RepOf(iRole)->FeedbackMark(std::nullopt);
}

void QoAvatarRenderModel::Alpha(unsigned char iAlpha) {
    if (m_renderRep)
        m_alpha = iAlpha;
}

void QoAvatarRenderModel::Look(QoAvatar::Role iRole, QoAvatar::Look iLook) {
    if (QO_CHECK(iRole != QoAvatar::RoleUndef) && RepOf(iRole))
        RepOf(iRole)->Look(iLook, LookVariant());
}

void QoAvatarRenderModel::Info(QoAvatar::Role iSide, const KryUnicodeString& iText) {
    if (QO_CHECK(iSide != QoAvatar::RoleUndef) && QO_CHECK(iText!="") && RepOf(iSide))
        RepOf(iSide)->Info(iText);
}

void QoAvatarRenderModel::ResetInfo(QoAvatar::Role iSide) {
    if (QO_CHECK(iSide != QoAvatar::RoleUndef) && RepOf(iSide))
        RepOf(iSide)->ResetInfo();
}

void QoAvatarRenderModel::Texture(QoAvatar::Role iRole, QoAvatar::Location iLocation, const KryUnicodeString& iName,
                                  int iSlot, int iSlotCount, bool iInRing, double iSize) {
    if (QO_CHECK(iRole != QoAvatar::RoleUndef) && RepOf(iRole))
        RepOf(iRole)->Texture(iLocation, iName, iSlot, iSlotCount, iInRing, iSize);
}

void QoAvatarRenderModel::ResetTexture(QoAvatar::Role iRole, QoAvatar::Location iLocation, int iSlot) {
    if (QO_CHECK(iRole != QoAvatar::RoleUndef) && RepOf(iRole))
        RepOf(iRole)->ResetTexture(iLocation, iSlot);
}

void QoAvatarRenderModel::ResetTextures(QoAvatar::Role iRole) {
    if (QO_CHECK(iRole != QoAvatar::RoleUndef) && RepOf(iRole))
        RepOf(iRole)->ResetTextures();
}

void QoAvatarRenderModel::GetStickerPose(QoAvatar::Role iRole, int iSlot, int iSlotCount, bool iInRing, double& oX,
                                         double& oY) const {
    // The role serves only as a gate: the result depends on slot, slot count and ring alone.
    // Without a rep for the role, oX and oY keep the values the caller gave them.
    if (QO_CHECK(iRole != QoAvatar::RoleUndef) && RepOf(iRole))
        QoTrackedObjectRenderRep::StickerPose(iSlotCount, iSlot, iInRing, oX, oY);
}

void QoAvatarRenderModel::UpdateTooltip(QoAvatar::Role iRole, QoDeviceControllerItem iItem,
                                        const KryUnicodeString& iText) {
    if (!QO_CHECK(iRole != QoAvatar::RoleUndef) || !RepOf(iRole))
        return;
    if (iText.IsEmpty())
        RepOf(iRole)->ResetTooltip(iItem);
    else
        RepOf(iRole)->Tooltip(iItem, iText);
}

void QoAvatarRenderModel::UpdateButtonState(QoAvatar::Role iRole, QoDeviceControllerItem iItem, bool iPressed,
                                            double iValue) {
    if (QO_CHECK(m_renderRep) && RepOf(iRole))
        RepOf(iRole)->ItemPose(iItem, iPressed, iValue);
}

void QoAvatarRenderModel::UpdateRenderModelMesh(const QoISUIController_var& iLeft, const QoISUIController_var& iRight) {
    if (m_renderRep)
        m_renderRep->UpdateRenderModelMesh(iLeft, iRight);
}

bool QoAvatarRenderModel::GetComponentPosition(QoAtomicType::Type iComponentType, QoAtomicID iID,
                                               KryMathTransformation& oLocal, KryMathTransformation& oWorld,
                                               float& oWidth, float& oHeight) const {
    if (!m_renderRep || !QO_CHECK(iComponentType != QoAtomicType::INVALID))
        return false;
    QoAvatar::Role role = RoleOfComponent(iComponentType, iID);
    if (!m_engine->TrackedObject(role))
        return false;

    const QoAvatar::SystemType sysType = m_engine->SystemType(role);
    if (!QO_CHECK(sysType != QoAvatar::SystemType::Invalid))
        return false;
    // The table assigns components by hand, yet the engine can report the Stylus system for that
    // role. Pose and rep then come from the Stylus role, so a stylus answers for the right hand's
    // component IDs, as ComponentsOf expects.
    if (sysType == QoAvatar::SystemType::Stylus)
        role = QoAvatar::Stylus;

    // The pose is read again because the role may have changed to Stylus. UpToDateRepOf makes a
    // rep if there is none, which lets callers ask before the first Step.
    const auto sceneFromObject = m_engine->TrackedObject(role);
    const QoTrackedObjectRenderRep* const rep = sceneFromObject ? UpToDateRepOf(role) : nullptr;
    if (!rep)
        return false;
    rep->ComponentPose(iComponentType, iID, oLocal, oWidth, oHeight);
    // With an unrotated, unscaled object at (100, 0, 0) and a component at (0, 0, 20) on it, the
    // scene position is (100, 0, 20).
    oWorld = *sceneFromObject * oLocal;
    return true;
}

bool QoAvatarRenderModel::IsRemote() const {
    return !m_engine->HostId().IsEmpty();
}

bool QoAvatarRenderModel::DrawsOwnLasers() const {
    return m_renderRep && !IsRemote();
}

QoAvatar::LookVariant QoAvatarRenderModel::LookVariant() const {
    return m_engine->Leader() ? QoAvatar::LookVariant::Leader : QoAvatar::LookVariant::Follower;
}

QoTrackedObjectRenderRep* QoAvatarRenderModel::RepOf(QoAvatar::Role iRole) const {
    return m_renderRep ? m_renderRep->TrackedObject(iRole) : nullptr;
}

// Dereferences m_renderRep unchecked, so callers must have made sure that it is set, as Step and
// GetComponentPosition do. The rep is kept while its system equals the engine's; otherwise a new
// one is created, so use the returned pointer and not one fetched earlier.
QoTrackedObjectRenderRep* QoAvatarRenderModel::UpToDateRepOf(QoAvatar::Role iRole) const {
    const QoAvatar::SystemType sysType = m_engine->SystemType(iRole);
    if (!QO_CHECK(sysType != QoAvatar::SystemType::Invalid))
        return nullptr;
    if (m_renderRep->SystemType(iRole) == sysType)
        return RepOf(iRole);
    QoTrackedObjectRenderRep* const renderRep = m_renderRep->CreateTrackedObject(iRole, sysType, m_animatedComponents);
    QO_CHECK(renderRep);
    return renderRep;
}
