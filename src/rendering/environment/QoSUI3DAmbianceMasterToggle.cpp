/*
 * Moves a host's models into a posed group beside a loaded room, and puts them back afterwards.
 * Activate creates the two bags and loads the room, but the scene's main bag changes only in
 * AttachToMainBagRep. Deactivate undoes the steps in an order that matters, because the group's
 * children and the bags added later need different treatment. The main bag is held weakly, so it
 * is looked up again before use.
 */
#include "rendering/environment/QoSUI3DAmbianceMasterToggle.h"

#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/environment/QoSUIAmbiance.h"

using Qo3DRepHelpers::qoPose;

namespace {

/// The room comes first.
constexpr int kTurntableIndex = 1;
constexpr double kUnscaled = 1.0;

// Each child joins the new bag before the old one lets go, so it is never without a parent.
void MoveChildren(Kry3DBagRep& ioFrom, Kry3DBagRep& ioTo) {
    for (Kry3DRep* child : ioFrom.GetChildren())
        ioTo.AddChild(child);
    ioFrom.Empty();
}

} // namespace

QoSUI3DAmbianceMasterToggle::QoSUI3DAmbianceMasterToggle(KryVuzViewer* iViewer, Kry3DViewpoint* iMain3DViewpoint,
                                                         const KryMathVector& iGroundAxis)
    : m_viewer(iViewer), m_pMain3Dviewpoint(iMain3DViewpoint),
      m_pMainBagRep(iMain3DViewpoint ? iMain3DViewpoint->GetBag() : nullptr), m_groundAxis(iGroundAxis) {}

// The host's models must not die with the group of a toggle that is released while active.
QoSUI3DAmbianceMasterToggle::~QoSUI3DAmbianceMasterToggle() {
    DissolveModelGroup();
}

// Without a viewpoint this returns S_OK yet stays inactive, so AttachToMainBagRep and Deactivate
// will then answer E_FAIL.
HRESULT QoSUI3DAmbianceMasterToggle::Activate() {
    if (m_activated)
        return E_FAIL;
    if (!QO_CHECK(m_pMain3Dviewpoint))
        return S_OK;

    m_modelGroupRep.Reset(Kry3DBagRep::CreateRep());
    m_p3DAmbianceBagRep.Reset(Kry3DBagRep::CreateRep());
    // Load can return early, and the pose from an earlier room must not survive into the next
    // Deactivate.
    m_modelFromRoom = {};
    Load(*m_pMain3Dviewpoint.Get());

    m_activated = true;
    return S_OK;
}

HRESULT QoSUI3DAmbianceMasterToggle::Deactivate() {
    if (!m_activated)
        return E_FAIL;

    m_p3DAmbianceBagRep.Reset();
    // This must come before the group is dissolved, or the host's own models would be moved too.
    // The group is itself a bag in the main bag, but its pose no longer counts once it is
    // dissolved.
    if (auto* const mainBag = m_pMainBagRep.As<Kry3DBagRep>())
        CarryNewBagsIntoModelFrame(*mainBag);
    DissolveModelGroup();
    // The ambiance owns the background, so the window has to let go of it before the reset.
    if (m_ambiance && m_viewer)
        m_ambiance->Background().Remove(m_viewer.Get());
    m_ambiance.reset();

    m_activated = false;
    return S_OK;
}

HRESULT QoSUI3DAmbianceMasterToggle::AttachToMainBagRep() {
    if (!m_activated)
        return E_FAIL;
    auto* const mainBag = m_pMainBagRep.As<Kry3DBagRep>();
    if (!QO_CHECK(m_p3DAmbianceBagRep) || !mainBag)
        return S_OK;

    // The models move before the group is attached; the other way round, the group would be moved
    // into itself.
    if (m_modelGroupRep)
        MoveChildren(*mainBag, *m_modelGroupRep);
    mainBag->AddChild(m_modelGroupRep.Get());
    mainBag->AddChild(m_p3DAmbianceBagRep.Get());
    return S_OK;
}

Kry3DBagRep* QoSUI3DAmbianceMasterToggle::AmbianceBagRep() const {
    return m_p3DAmbianceBagRep.Get();
}

Kry3DBagRep* QoSUI3DAmbianceMasterToggle::ModelGroupRep() const {
    return m_modelGroupRep.Get();
}

Kry3DBagRep* QoSUI3DAmbianceMasterToggle::TurntableRep() const {
    return m_p3DAmbianceBagRep ? dynamic_cast<Kry3DBagRep*>(m_p3DAmbianceBagRep->GetChild(kTurntableIndex)) : nullptr;
}

void QoSUI3DAmbianceMasterToggle::Load(Kry3DViewpoint& ioViewpoint) {
    if (!QO_CHECK(m_pMainBagRep))
        return;

    // The models are measured while they still hang directly in the main bag, and the room is
    // chosen by their size.
    const QoSUIModelBounds model = QoSUIModelBounds::Of(m_pMainBagRep.As<Kry3DRep>());
    m_ambiance = QoSUIAmbiance::Load(model.size);
    if (!m_ambiance)
        return;
    m_ambiance->AddTo(*m_p3DAmbianceBagRep);
    m_turntableHeight = m_ambiance->TurntableHeight();

    // The models stand on their lowest point: a box centred at (2, 3, 5) whose lowest z is 1 has
    // its foot at (2, 3, 1).
    const KryMathPoint foot(model.boxCenter.x, model.boxCenter.y, model.lowestZ);
    const KryMathTransformation roomFromModel = m_ambiance->ModelPose(ioViewpoint, m_groundAxis, kUnscaled, foot);
    qoPose(m_modelGroupRep.Get(), roomFromModel);
    m_modelFromRoom = roomFromModel.Inverse();

    // ModelPose has already used the viewpoint by now, so it saw the eye at its old height. With a
    // turntable of 0.5, an eye at z 1.7 goes to 2.2.
    ioViewpoint.SetEyePosition(ioViewpoint.GetEyePosition() + kAxisZ * m_turntableHeight);
    m_ambiance->Background().Apply(m_viewer.Get());
}

// What the host added meanwhile was placed in the room, and is to stay where it is beside the models.
void QoSUI3DAmbianceMasterToggle::CarryNewBagsIntoModelFrame(Kry3DBagRep& ioMainBag) const {
    // Only bags are carried over; a child of another type keeps its place.
    for (Kry3DRep* child : ioMainBag.GetChildren()) {
        if (auto* const bag = dynamic_cast<Kry3DBagRep*>(child))
            qoPose(bag, m_modelFromRoom * qoPose(bag));
    }
}

// Does nothing when the group is already gone, so the destructor may call it after Deactivate.
void QoSUI3DAmbianceMasterToggle::DissolveModelGroup() {
    auto* const mainBag = m_pMainBagRep.As<Kry3DBagRep>();
    if (mainBag && m_modelGroupRep)
        MoveChildren(*m_modelGroupRep, *mainBag);
    m_modelGroupRep.Reset();
}
