/*
 * Offers the host's cameras in a hand menu, through which the user teleports to a viewpoint,
 * records a new one or deletes one. A device button shows and hides the menu, and a click on an
 * entry is sorted into a command or a camera. The list of loaded cameras mirrors the camera
 * entries of the menu, so the two are always emptied and refilled together. Deletions, expired
 * rings and a late stylus are dealt with in Step, which works only between Activate and
 * Deactivate.
 */
#include "navigation/cameras/QoSUICameraNavigationBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoSUIScenarioMultipipeHelpers.h"
#include "navigation/cameras/QoPointOfInterestMarker.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/ifacekit/QoICameraServices.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "widgets/QoWidgetSurroundings.h"
#include "widgets/menu/QoHandMenu.h"

#include <algorithm>

namespace {

constexpr const char* kCreateItemKey = "VPMenu.CreateViewpoint.Name";
constexpr const char* kDeleteItemKey = "VPMenu.DeleteViewpoint.Name";

const char* IconOf(QoCameraType iType) {
    switch (iType) {
    case QoCameraType::Flying:
        return "I_FlyingVP";
    case QoCameraType::Standing:
        return "I_StandingVP";
    case QoCameraType::Free:
        return "I_FreeVP";
    }
    return "";
}

// Asked again for each button event, so a change of the host's setting counts at once. Without
// services it is the right grip.
QoAtomicID ToggleButton() {
    const auto services = QoICameraServices::GetInstance();
    return (services && services->UseAlternateMenuButton() ? QoHeadsetIDs::kLeft : QoHeadsetIDs::kRight).gripButton;
}

bool IsStylusRunning(const KryVuzViewer* iViewer) {
    const VisStylusDevice* const stylus = qoStylusOf(iViewer);
    return stylus && stylus->GetQoStylusDevice();
}

/// Empty without camera services.
KryListValQoCameraData HostCameras(bool iVR) {
    KryListValQoCameraData cameras;
    if (const auto services = QoICameraServices::GetInstance())
        services->GetCameras(iVR, cameras);
    return cameras;
}

/// The first of that name; null when there is none.
const QoCameraData* FindCamera(const KryListValQoCameraData& iCameras, const KryUnicodeString& iName) {
    const auto found = std::ranges::find(iCameras, iName, &QoCameraData::name);
    return found == iCameras.end() ? nullptr : &*found;
}

/// As hosts store it, a recorded camera has the head's right axis in the place of its up axis.
QoCameraData FlyingCameraAt(const KryMathTransformation& iModelFromHead, const KryUnicodeString& iName) {
    const KryMathVector down = -iModelFromHead.GetColumn(1).Normalized();
    const KryMathVector sight = -iModelFromHead.GetColumn(2).Normalized();
    // For an unturned head, down is (0,-1,0) and sight (0,0,-1), which gives (1,0,0) as the third
    // column: the head's right. The camera thus gets column 1 as its sight and column 2 in the
    // place of its up axis.
    KryMath3x3Matrix axes(down, sight, down.Cross(sight).Normalized());
    // Removes any skew that the head's pose brings along, so that the stored axes are
    // perpendicular unit vectors.
    axes.MakeIsometry();
    return {QoCameraType::Flying, iName, iModelFromHead.GetOrigin(), axes.GetColumn(1), axes.GetColumn(2)};
}

/// Null unless the rep is a bag that holds something.
const Kry3DRep* FirstChild(const Kry3DRep* iRep) {
    // A null rep also gives null here, so calls can be nested without checks in between.
    const auto* const bag = dynamic_cast<const Kry3DBagRep*>(iRep);
    return bag ? bag->GetChild(0) : nullptr;
}

} // namespace

QoUnknownPtr<QoSUICameraNavigationBehaviour>
QoSUICameraNavigationBehaviour::Create(KryVuzViewer* iViewer, QoUnknownPtr<QoSUIInteractionContext> iIC,
                                       const KryListValKryUnicodeString& iViewpointNames, bool iVRViewpoints,
                                       const QoDeviceHandles& iDevices, const QoISUIScenario_var& iScenario) {
    // HeadPose uses the context without a check, so none of these objects may exist without one.
    if (!QO_CHECK(iIC.Get()))
        return {};
    // Only the first device serves, both for the button and for the menu's place at the hand; an
    // empty list leaves it null.
    return qoAdopt(new QoSUICameraNavigationBehaviour(iViewer, std::move(iIC), iViewpointNames, iVRViewpoints,
                                                      iDevices.empty() ? nullptr : iDevices.front(), iScenario));
}

QoSUICameraNavigationBehaviour::QoSUICameraNavigationBehaviour(KryVuzViewer* iViewer,
                                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                               KryListValKryUnicodeString iViewpointNames,
                                                               bool iVRViewpoints, QoUnknownPtr<QoDeviceHandle> iDevice,
                                                               const QoISUIScenario_var& iScenario)
    : m_IC(std::move(iIC)), m_device(std::move(iDevice)), m_viewpointNames(std::move(iViewpointNames)),
      m_vrViewpoints(iVRViewpoints), m_viewer(iViewer), m_scenario(iScenario.Get()) {}

QoSUICameraNavigationBehaviour::~QoSUICameraNavigationBehaviour() {
    if (m_activated)
        QoSUICameraNavigationBehaviour::Deactivate();
    // Does nothing after a Deactivate, which has released the menu already; it matters for a menu
    // that was built while inactive.
    ReleaseMenu();
    if (const auto services = QoICameraServices::GetInstance())
        services->Terminate();
}

HRESULT QoSUICameraNavigationBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    m_menuButtonCB = KryBexSubscription(m_device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                        qoMethodHandler(this, &QoSUICameraNavigationBehaviour::OnButtonEvent));
    // The marker lives exactly as long as the activation, which lets Step use it without a check.
    m_POI = std::make_unique<QoPointOfInterestMarker>();
    DisplayVPMenu();
    m_activated = true;
    return S_OK;
}

HRESULT QoSUICameraNavigationBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_menuButtonCB.Reset();
    m_POI.reset();
    ReleaseMenu();
    // The next activation thus starts with clicks that teleport, not with one that deletes.
    m_deleteMode = false;
    m_activated = false;
    return S_OK;
}

void QoSUICameraNavigationBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    // Deleting rebuilds the menu and removes the very entry that was clicked, so it waits until
    // the click's handler has returned. The name is emptied first, so one click deletes once.
    if (!m_pendingDelete.IsEmpty())
        DeleteVP(std::exchange(m_pendingDelete, {}));
    // A scenario starts the stylus after this behaviour, and a menu that appeared without one cannot be pointed at.
    if (m_menuShown && m_shownWithoutStylus && IsStylusRunning(m_viewer.Get()))
        DisplayVPMenu();
    if (HasPOIExpired()) {
        RemovePOIRep();
        m_POITimerOn = false;
    }
}

HRESULT QoSUICameraNavigationBehaviour::DisplayVPMenu() {
    QoViewpointMenu& menu = GetVPMenu();
    // The menu makes buttons of its entries only as it appears.
    if (m_menuShown)
        HideVPMenu();
    // Must come before LoadCameras: entries are removed by the names in m_cameras, and once that
    // is overwritten, the entry of a camera the host has dropped could no longer be found.
    RemoveCameraItems();
    LoadCameras();
    AddVPListInVRMenu();
    // Sleep is the call that brings the menu up here; its counterpart in HideVPMenu is
    // Desactivate.
    const HRESULT result = menu.Sleep(QoManipulator::kInteractiveMode, true);
    m_menuShown = true;
    // Noted for Step, which displays the menu once more when a stylus runs. That display clears
    // the flag, so the rebuild is not repeated in each frame.
    m_shownWithoutStylus = !IsStylusRunning(m_viewer.Get());
    return result;
}

HRESULT QoSUICameraNavigationBehaviour::HideVPMenu() {
    if (!m_menu)
        return E_FAIL;
    const HRESULT result = m_menu->Desactivate(QoManipulator::kInteractiveMode, true);
    // Only E_FAIL leaves the menu counted as shown; with any other result the next button press
    // displays it again.
    if (result != E_FAIL)
        m_menuShown = false;
    return result;
}

// VR viewpoints are all taken, desktop ones only when their name is in m_viewpointNames; Locate
// gives 0 for a name that is not. With the names A and C and the host's cameras A, B and C, the
// menu gets A and C, in the host's order.
void QoSUICameraNavigationBehaviour::LoadCameras() {
    m_cameras.RemoveAll();
    for (const QoCameraData& camera : HostCameras(m_vrViewpoints)) {
        if (m_vrViewpoints || m_viewpointNames.Locate(camera.name) != 0)
            m_cameras.Append(camera);
    }
}

// Built on first use and again after a ReleaseMenu; a menu that is only hidden is kept.
QoViewpointMenu& QoSUICameraNavigationBehaviour::GetVPMenu() {
    if (m_menu)
        return *m_menu;
    const char* const titleKey =
        m_vrViewpoints ? "VPMenu.VRViewpointsTitle.Name" : "VPMenu.DesktopViewpointsTitle.Name";
    m_menu = qoCreateHandMenu(m_viewer.Get(), titleKey,
                              qoMethodHandler(this, &QoSUICameraNavigationBehaviour::OnItemActivatedInVPMenuEvent));
    InitializeVRMenu();
    return *m_menu;
}

// The two commands go in once for each menu. They outlast the rebuilds, which remove camera
// entries only, so ReleaseMenu has to remove them by name.
void QoSUICameraNavigationBehaviour::InitializeVRMenu() {
    m_menu->AddVP(qoMenuText(kCreateItemKey).Utf8(), "I_CreateVP");
    m_menu->AddVP(qoMenuText(kDeleteItemKey).Utf8(), "I_DeleteVP");
    m_menu->SetOffsetTransfoInLocalRef(qoHandFromMenu(m_device));
}

void QoSUICameraNavigationBehaviour::AddVPListInVRMenu() {
    for (const QoCameraData& camera : m_cameras)
        m_menu->AddVP(camera.name.Utf8(), IconOf(camera.type));
}

void QoSUICameraNavigationBehaviour::RemoveItem(const KryUnicodeString& iName) {
    m_menu->RemoveBodyItem(iName);
    m_menu->RemoveVP(iName.Utf8());
}

void QoSUICameraNavigationBehaviour::RemoveCameraItems() {
    // The member is empty before the loop begins, so a second call removes nothing twice. The menu
    // must exist whenever there are cameras to remove.
    for (const QoCameraData& camera : std::exchange(m_cameras, {}))
        RemoveItem(camera.name);
}

void QoSUICameraNavigationBehaviour::ReleaseMenu() {
    if (!m_menu)
        return;
    HideVPMenu();
    RemoveCameraItems();
    RemoveItem(qoMenuText(kCreateItemKey));
    RemoveItem(qoMenuText(kDeleteItemKey));
    m_menu.Reset();
}

void QoSUICameraNavigationBehaviour::OnButtonEvent(const QoButtonEvtArgs& iArgs) {
    // The release of the button is ignored, or a single click would show the menu and hide it
    // again.
    if (!iArgs.IsPressed() || iArgs.GetID() != ToggleButton())
        return;
    if (m_menuShown)
        HideVPMenu();
    else
        DisplayVPMenu();
}

void QoSUICameraNavigationBehaviour::OnItemActivatedInVPMenuEvent(const QoManipulatorEventArgs& iArgs) {
    // Entries are told apart by their displayed text, and the commands are compared before the
    // cameras.
    const KryUnicodeString& item = iArgs.Name();
    if (item == qoMenuText(kCreateItemKey)) {
        m_deleteMode = false;
        CreateVRViewpoint();
    } else if (item == qoMenuText(kDeleteItemKey)) {
        // A second click on the command cancels it: Delete and then A removes A, but Delete,
        // Delete and then A teleports to A.
        m_deleteMode = !m_deleteMode;
    } else if (m_deleteMode) {
        m_pendingDelete = item;
        m_deleteMode = false;
    } else if (const QoCameraData* const camera = FindCamera(m_cameras, item)) {
        TeleportToCamera(*camera);
    }
}

void QoSUICameraNavigationBehaviour::TeleportToCamera(const QoCameraData& iCamera) {
    if (const Kry3DViewpoint* const viewpoint = m_viewer ? m_viewer.Get()->GetMain3DViewpoint() : nullptr)
        QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(*viewpoint, m_scenario.Get(), iCamera);

    // Read after the move, so that the ring faces the user at the new place.
    const QoOpt<KryMathTransformation> sceneFromHead = HeadPose();
    if (!iCamera.hasPointOfInterest || !m_POI || !sceneFromHead)
        return;
    m_POI->UpdatePOI(iCamera, *sceneFromHead);
    // Takes out a ring that is still shown from an earlier teleport before the bag is added again.
    RemovePOIRep();
    DisplayPOIRep(iCamera);
}

void QoSUICameraNavigationBehaviour::CreateVRViewpoint() {
    const QoOpt<KryMathTransformation> sceneFromHead = HeadPose();
    if (!sceneFromHead)
        return;
    // The camera is recorded relative to the model, the frame in which the upright placement reads
    // a flying camera, so it keeps its place on a model that is moved or scaled.
    const KryMathTransformation sceneFromModel = Qo3DRepHelpers::qoPose(GetModelBagRep());
    const QoCameraData camera = FlyingCameraAt(sceneFromModel.Inverse() * *sceneFromHead, NextViewpointName());
    if (const auto services = QoICameraServices::GetInstance())
        services->CreateCamera(IconOf(camera.type), camera.name, camera);
    // For desktop viewpoints, LoadCameras would filter the new camera out without this.
    m_viewpointNames.Append(camera.name);
    DisplayVPMenu();
}

KryUnicodeString QoSUICameraNavigationBehaviour::NextViewpointName() {
    // The host keeps the cameras of earlier scenarios, and the menu could not tell two of one name apart.
    const KryListValQoCameraData taken = HostCameras(m_vrViewpoints);
    KryUnicodeString name;
    do {
        // The counter only goes up, so a number is not given twice by one behaviour, even after a
        // deletion. If the host already has numbers 1 and 2, a fresh counter tries both and
        // returns the name with 3.
        name = qoMenuText("VPCreation.VR.Name") + KryUnicodeString::BuildFromNum(++m_vrViewpointCount);
    } while (FindCamera(taken, name));
    return name;
}

void QoSUICameraNavigationBehaviour::DeleteVP(const KryUnicodeString& iName) {
    if (const auto services = QoICameraServices::GetInstance())
        services->DeleteCamera(iName);
    m_viewpointNames.RemoveValue(iName);
    DisplayVPMenu();
}

void QoSUICameraNavigationBehaviour::DisplayPOIRep(const QoCameraData& iCamera) {
    m_POI->Display(m_viewer.Get(), GetModelBagRep());
    if (!iCamera.isTimed)
        return;
    m_POITimerOn = true;
    // The time is counted from this display, so each timed teleport gives its ring the full
    // duration.
    m_POIStartTicks = QoScheduler::GetInstance()->GetTicks();
    m_POIDuration = iCamera.duration;
}

void QoSUICameraNavigationBehaviour::RemovePOIRep() {
    m_POI->Remove(m_viewer.Get());
}

// The duration is in seconds and is converted to ticks: with a duration of 3, the ring goes once
// more than 3 * kTicksPerSecond ticks have passed. False as long as no timer runs.
bool QoSUICameraNavigationBehaviour::HasPOIExpired() const {
    return m_POITimerOn && static_cast<double>(QoScheduler::GetInstance()->GetTicks() - m_POIStartTicks) >
                               m_POIDuration * kTicksPerSecond;
}

// Empty when the context has no user or the user has no head.
QoOpt<KryMathTransformation> QoSUICameraNavigationBehaviour::HeadPose() const {
    const QoUnknownPtr<QoSUIUser> user = m_IC->User();
    const QoUnknownPtr<QoSUIHead> head = user ? user->Head() : nullptr;
    if (!head)
        return {};
    return head->GetVirtualGlobalMatrix();
}

// Finds the bag that holds the model in the first pipe's viewpoint. The main viewpoint's first rep
// serves as the mark: the bag sought is the child that has this same object two levels down, each
// time as the first child. Null when a link of the chain is missing or no child matches.
Kry3DBagRep* QoSUICameraNavigationBehaviour::GetModelBagRep() const {
    const KryVuzViewer* const viewer = m_viewer.Get();
    const KryGraphicWindow* const window = viewer ? viewer->GetSupport() : nullptr;
    const VisMultipipeData* const multipipe = window ? window->GetMultipipeData() : nullptr;
    if (!multipipe)
        return nullptr;
    const Kry3DViewpoint* const mainViewpoint = viewer->GetMain3DViewpoint();
    const Kry3DViewpoint* const pipeViewpoint =
        mainViewpoint ? multipipe->GetSlaveViewpoint(mainViewpoint, 0) : nullptr;
    const Kry3DRep* const firstOfScene = pipeViewpoint ? FirstChild(mainViewpoint->GetBag()) : nullptr;
    if (!firstOfScene)
        return nullptr;
    for (Kry3DRep* const child : pipeViewpoint->GetBag()->GetChildren()) {
        // The mark is not null, so a match proves that the child is a bag, and the cast below
        // relies on that.
        if (FirstChild(FirstChild(child)) == firstOfScene)
            return static_cast<Kry3DBagRep*>(child);
    }
    return nullptr;
}
