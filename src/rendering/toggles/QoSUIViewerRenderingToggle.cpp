/*
 * Puts a viewer's light, camera, shadows, depth handling and sensor updates into an immersive
 * state and reverses that on deactivation. Activate changes the viewer and its main window at
 * once, while the background and ground overloads wait for Step, because they go on sub windows
 * that may not exist yet. Settings that may already be as wanted are looked at first, and
 * m_changes records only those really changed, so Deactivate leaves the others alone. While
 * active, a callback moves the ground whenever the viewer's background changes.
 */
#include "rendering/toggles/QoSUIViewerRenderingToggle.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvGroundOverload.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisQualityServices.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/environment/QoInfiniteEnvBackgroundOverload.h"
#include "rendering/environment/QoInfiniteEnvLightOverload.h"

namespace {

using SensorMode = VisSensorUpdateInfo::Mode;

constexpr float kSensorOverscan = 1.1F;

void SetSensorMode(KryGraphicWindow& ioWindow, SensorMode iMode) {
    ioWindow.GetLetter()->SetSensorUpdateInfo({0.0F, kSensorOverscan, iMode});
}

// Reads the whole shadow record and writes it back with one field changed, so the other shadow
// settings survive.
void SetShadows(KryGraphicWindow& ioWindow, bool iOn) {
    VisShadowsInfo shadows = ioWindow.GetLetter()->GetShadowsInfo();
    shadows.enabled = iOn;
    ioWindow.GetLetter()->SetShadowsInfo(shadows);
}

// The mode lives in two places, as an algorithm of the window and as a global setting; both are
// written together so that they agree.
void SetZBufferMode(KryGraphicWindow& ioWindow, bool iOn) {
    ioWindow.GetLetter()->ActivateAlgo(VisAlgo::AllZBufferElements, iOn);
    KrySetAllZBufferElementMode(iOn);
}

/// Answers whether there was any display window.
bool PushOnDisplays(const KryGraphicWindow& iWindow, KryVisInfiniteEnvironmentOverload* iOverload) {
    // The same overload object is shared by all the sub windows, and its pointer is what
    // PopFromDisplays passes to take it off again.
    for (int index = 0; index < iWindow.GetSubWindowCount(); ++index)
        iWindow.GetSubWindow(index)->PushOverloadInfiniteEnvironment(iOverload);
    return iWindow.GetSubWindowCount() > 0;
}

void PopFromDisplays(const KryGraphicWindow& iWindow, const KryVisInfiniteEnvironmentOverload* iOverload) {
    for (int index = 0; index < iWindow.GetSubWindowCount(); ++index)
        iWindow.GetSubWindow(index)->PopOverloadInfiniteEnvironment(iOverload);
}

void Place(KryVisInfiniteEnvGroundOverload& ioOverload, const VisGroundProperties& iGround) {
    ioOverload.SetOrigin(iGround.origin);
    ioOverload.SetRadius(iGround.radius);
}

} // namespace

// Leaves all the options off; the overload for a bundle builds on this one and then fills them in.
QoUnknownPtr<QoSUIViewerRenderingToggle> QoSUIViewerRenderingToggle::Create(KryVuzViewer* iVuzViewer) {
    if (!QO_CHECK(iVuzViewer))
        return {};
    return qoAdopt(new QoSUIViewerRenderingToggle(iVuzViewer));
}

QoUnknownPtr<QoSUIViewerRenderingToggle>
QoSUIViewerRenderingToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iRenderTarget.Get()))
        return {};
    KryVuzViewer* const vuzViewer = iRenderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return {};
    QoUnknownPtr<QoSUIViewerRenderingToggle> toggle = Create(vuzViewer);
    if (!QO_CHECK(toggle.Get()))
        return {};

    // Without a screen on the user's head the toggle is still created, with its options off.
    if (const auto screen = QoSUIModelHelpers::qoGetUserHeadScreen(iIC)) {
        // Only the compositor mode asks for this; plain side-by-side keeps its shadows.
        toggle->m_options.noShadows = screen->GetStereoscopyMode() == e_QO_Stereoscopy_Passive_SideBySide_Compositor;
        toggle->m_options.blackBackground = screen->GetStereoOption() == QoSUIScreen::kSeeThroughStereoOption;
    }
    return toggle;
}

QoSUIViewerRenderingToggle::QoSUIViewerRenderingToggle(KryVuzViewer* iVuzViewer) : m_pVuzViewer(iVuzViewer) {}

HRESULT QoSUIViewerRenderingToggle::Activate() {
    if (m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    KryVuzViewer& viewer = *m_pVuzViewer.Get();
    KryGraphicWindow& window = *viewer.GetSupport();
    // The light comes first because it is the only step here that can fail. It fails before it
    // pushes anything, so at that point there is nothing to undo.
    if (!PushLight(viewer))
        return E_FAIL;

    HideAxis(viewer);
    MakePerspective(*viewer.GetMain3DViewpoint());
    if (m_options.noShadows)
        SwitchShadowsOff(window);
    VisQualityServices::StartVirtualRealityMode(viewer);
    SwitchZBufferModeOn(window);
    ChooseSensorUpdateMode(window);
    // The callback captures this toggle, so it must be removed before the toggle goes away;
    // Deactivate does that through the stored id.
    m_backgroundCallback = AddCallback(this, &viewer, KryVuzViewer::VIEWER_BACKGROUND_CHANGED,
                                       [this](KryNotification*) { OnBackgroundChanged(); });
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIViewerRenderingToggle::Deactivate() {
    if (!m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    KryVuzViewer& viewer = *m_pVuzViewer.Get();
    if (m_pInfiniteEnvLight)
        viewer.PopOverloadInfiniteEnvironment(m_pInfiniteEnvLight.Get());
    RestoreCamera(viewer);
    if (m_changes.shadowsSwitchedOff)
        SetShadows(*viewer.GetSupport(), true);
    VisQualityServices::StopVirtualRealityMode(viewer);
    RestoreWindow(*viewer.GetSupport());
    // The exchange resets the stored id in the same step, so it cannot be used for a second
    // removal.
    RemoveCallback(&viewer, std::exchange(m_backgroundCallback, kNoCallback));
    m_activated = false;
    return S_OK;
}

// Called repeatedly, it tries each overload again until its flag says that it was pushed. Nothing
// happens while the window is missing or has a virtual window.
void QoSUIViewerRenderingToggle::Step(double) {
    const KryGraphicWindow* const window = m_pVuzViewer ? m_pVuzViewer.Get()->GetSupport() : nullptr;
    if (!window || window->GetVirtualWindow())
        return;
    // A background that cannot be created ends the step before the ground is tried. Merely having
    // no sub windows yet does not count as such a failure.
    if (m_options.blackBackground && !m_changes.backgroundPushed && !PushBackground(*window))
        return;
    if (m_options.groundLock && !m_changes.groundPushed)
        PushGround(*window);
}

// The overload is created on first use and enabled before the viewer gets it. The member keeps it
// alive so that Deactivate can pop the same object.
bool QoSUIViewerRenderingToggle::PushLight(KryVuzViewer& ioViewer) {
    if (!m_pInfiniteEnvLight)
        m_pInfiniteEnvLight = QoInfiniteEnvLightOverload::Create();
    if (!QO_CHECK(m_pInfiniteEnvLight))
        return false;
    m_pInfiniteEnvLight->Enable();
    ioViewer.PushOverloadInfiniteEnvironment(m_pInfiniteEnvLight.Get());
    return true;
}

// Does nothing for a viewer that is not a 3D viewer, or whose axis is already hidden; such an axis
// then stays hidden after deactivation.
void QoSUIViewerRenderingToggle::HideAxis(KryVuzViewer& ioViewer) {
    auto* const viewer3D = qoCast<KryVuz3DViewer>(&ioViewer);
    if (!viewer3D || !viewer3D->IsAxisShown())
        return;
    viewer3D->ShowAxis(false);
    m_changes.axisHidden = true;
}

// A viewpoint that is already in perspective is left alone, clipping included.
void QoSUIViewerRenderingToggle::MakePerspective(Kry3DViewpoint& ioViewpoint) {
    if (ioViewpoint.GetProjectionType() != KryProjectionType::Parallel)
        return;
    // Read before the projection changes, while the values are still the user's. With automatic
    // clipping there are no fixed planes to keep, so clippingSaved stays false and the clipping is
    // not written back.
    m_savedClippingMode = ioViewpoint.GetClippingMode();
    const bool hasFixedPlanes = m_savedClippingMode != KryClippingMode::Automatic;
    if (hasFixedPlanes) {
        m_savedClippingValues = ioViewpoint.GetClippingValue();
        m_changes.clippingSaved = true;
    }
    ioViewpoint.SetProjectionType(KryProjectionType::Perspective);
    m_changes.projectionChanged = true;
    // Whoever reacts to the new projection may have reset the clipping.
    if (hasFixedPlanes)
        RestoreClipping(ioViewpoint);
}

// Serves twice: right after the switch to perspective and again after the return to parallel.
void QoSUIViewerRenderingToggle::RestoreClipping(Kry3DViewpoint& ioViewpoint) const {
    ioViewpoint.SetClippingMode(m_savedClippingMode);
    ioViewpoint.SetClippingValue(m_savedClippingValues.nearDistance, m_savedClippingValues.farDistance);
}

// Shadows that were already off are not recorded, so Deactivate does not turn them on.
void QoSUIViewerRenderingToggle::SwitchShadowsOff(KryGraphicWindow& ioWindow) {
    if (!ioWindow.GetLetter()->GetShadowsInfo().enabled)
        return;
    SetShadows(ioWindow, false);
    m_changes.shadowsSwitchedOff = true;
}

// The global setting alone decides. If it is already on, neither it nor the window is touched, now
// or on deactivation.
void QoSUIViewerRenderingToggle::SwitchZBufferModeOn(KryGraphicWindow& ioWindow) {
    if (KryGetAllZBufferElementMode())
        return;
    SetZBufferMode(ioWindow, true);
    m_changes.zBufferModeSwitchedOn = true;
}

// Acts only when the wish and the current mode differ, so at most one of the two flags is set. A
// synchronous window with asynchronous rendering requested sets madeAsynchronous, and
// RestoreWindow then goes back to synchronous.
void QoSUIViewerRenderingToggle::ChooseSensorUpdateMode(KryGraphicWindow& ioWindow) {
    const bool isAsynchronous = ioWindow.GetLetter()->GetSensorUpdateInfo().mode == SensorMode::Asynchronous;
    if (m_options.asynchronousRendering && !isAsynchronous) {
        SetSensorMode(ioWindow, SensorMode::Asynchronous);
        m_changes.madeAsynchronous = true;
    } else if (!m_options.asynchronousRendering && isAsynchronous) {
        SetSensorMode(ioWindow, SensorMode::Synchronous);
        m_changes.madeSynchronous = true;
    }
}

void QoSUIViewerRenderingToggle::RestoreCamera(KryVuzViewer& ioViewer) const {
    if (auto* const viewer3D = qoCast<KryVuz3DViewer>(&ioViewer); viewer3D && m_changes.axisHidden)
        viewer3D->ShowAxis(true);
    if (!m_changes.projectionChanged)
        return;
    Kry3DViewpoint& viewpoint = *ioViewer.GetMain3DViewpoint();
    // The old type needs no field of its own: projectionChanged is set only when the projection
    // was parallel. The clipping follows the projection here as well, since the change may reset
    // it.
    viewpoint.SetProjectionType(KryProjectionType::Parallel);
    if (m_changes.clippingSaved)
        RestoreClipping(viewpoint);
}

// Each flag stands for one change away from a known state, so the opposite value is the earlier
// one: the Z-buffer mode, for example, was off if this toggle switched it on.
void QoSUIViewerRenderingToggle::RestoreWindow(KryGraphicWindow& ioWindow) const {
    if (m_changes.backgroundPushed)
        PopFromDisplays(ioWindow, m_pInfiniteEnvBackground.Get());
    if (m_changes.groundPushed)
        PopFromDisplays(ioWindow, m_pInfiniteEnvGround.Get());
    if (m_changes.zBufferModeSwitchedOn)
        SetZBufferMode(ioWindow, false);
    if (m_changes.madeAsynchronous)
        SetSensorMode(ioWindow, SensorMode::Synchronous);
    else if (m_changes.madeSynchronous)
        SetSensorMode(ioWindow, SensorMode::Asynchronous);
}

// Returns false only if the overload cannot be created. Without sub windows it returns true but
// leaves backgroundPushed false, so the next step tries again with the same overload.
bool QoSUIViewerRenderingToggle::PushBackground(const KryGraphicWindow& iWindow) {
    if (!m_pInfiniteEnvBackground)
        m_pInfiniteEnvBackground = QoInfiniteEnvBackgroundOverload::Create();
    if (!QO_CHECK(m_pInfiniteEnvBackground))
        return false;
    m_pInfiniteEnvBackground->Enable();
    m_changes.backgroundPushed = PushOnDisplays(iWindow, m_pInfiniteEnvBackground.Get());
    return true;
}

void QoSUIViewerRenderingToggle::PushGround(const KryGraphicWindow& iWindow) {
    // Tested before the ground is computed, which would be of no use without a window to push it
    // on.
    if (iWindow.GetSubWindowCount() == 0)
        return;
    if (!m_pInfiniteEnvGround) {
        const QoOpt<VisGroundProperties> ground = iWindow.ComputeResultGroundProperties();
        // No ground can be worked out yet; groundPushed stays false, so a later step asks again.
        if (!ground)
            return;
        m_pInfiniteEnvGround = KryVisInfiniteEnvGroundOverload::Create();
        if (!QO_CHECK(m_pInfiniteEnvGround))
            return;
        // Origin, radius and mode are set before the first push, so no display gets an overload
        // that has not been placed.
        Place(*m_pInfiniteEnvGround, *ground);
        m_pInfiniteEnvGround->SetMode(KryVisInfiniteEnvGroundOverload::Mode::Fixed);
    }
    m_changes.groundPushed = PushOnDisplays(iWindow, m_pInfiniteEnvGround.Get());
}

// Has no effect until PushGround has created the overload. A new background can bring another
// ground, so origin and radius are computed again; if the window yields none, the overload keeps
// its old place.
void QoSUIViewerRenderingToggle::OnBackgroundChanged() {
    if (!m_pInfiniteEnvGround || !m_pVuzViewer)
        return;
    const KryGraphicWindow& window = *m_pVuzViewer.Get()->GetSupport();
    if (const QoOpt<VisGroundProperties> ground = window.ComputeResultGroundProperties())
        Place(*m_pInfiniteEnvGround, *ground);
    PushOnDisplays(window, m_pInfiniteEnvGround.Get());
}
