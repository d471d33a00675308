/*
 * Turns the screens of a headset, or else of a room, into a multipipe configuration, and takes the
 * bundle's viewer into and out of multipipe mode with it. The configuration is worked out when the
 * toggle is created; Activate hands it to the viewer along with the immersive flags and the
 * headset settings. The display windows may appear only later, so Step looks for them while the
 * bundle has no displays, then pushes highlight modes and prepares the windows once. Deactivate
 * pops those modes before it leaves multipipe mode and empties the configuration.
 */
#include "rendering/toggles/QoSUIMultipipeToggle.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVuzViewer.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "rendering/QoSUIRenderTargetBundle.h"

#include <algorithm>

using namespace QoSUIModelHelpers;

namespace {

// Columns and render widths are given per eye and multiplied by this where both eyes lie side by
// side on one surface.
constexpr int kEyeCount = 2;

VisDisplayProperties DisplayPropertiesOf(const QoSUIScreen& iScreen) {
    VisDisplayProperties display;
    const auto [x, y] = iScreen.DisplayPosition();
    display.SetScreenPosition(static_cast<int>(x), static_cast<int>(y));

    // Only the plain side-by-side mode doubles the columns: an eye of 1500 by 1600 gives a display
    // of 3000 by 1600. The compositor variant is a mode of its own and keeps 1500.
    const bool isSideBySide = iScreen.GetStereoscopyMode() == e_QO_Stereoscopy_Passive_SideBySide;
    const auto [eyeColumns, eyeRows] = iScreen.DisplayResolution();
    const int columns = static_cast<int>(isSideBySide ? eyeColumns * kEyeCount : eyeColumns);
    const int rows = static_cast<int>(eyeRows);
    display.SetScreenResolution(columns, rows);

    // A headset's screen has no physical size until it is split.
    const auto [width, height] = iScreen.PhysicalSize();
    // All four values must be non-zero, because each ends up in a divisor here or just below.
    // Otherwise both pixel sides count as 1.0, which gives a scale and a ratio of 1.0.
    const bool isMeasured = width != 0.0 && height != 0.0 && columns != 0 && rows != 0;
    const double pixelWidth = isMeasured ? width / columns : 1.0;
    const double pixelHeight = isMeasured ? height / rows : 1.0;
    // The smaller pixel side sets the scale, and the ratio carries the difference between the two
    // sides. A size of 600 by 400 on 3000 by 1600 pixels makes a pixel 0.2 by 0.25, so the scale
    // is 1 / 0.2 = 5 and the ratio 0.2 / 0.25 = 0.8.
    display.SetMMInSupportUnit(static_cast<float>(1.0 / std::min(pixelWidth, pixelHeight)));
    display.SetRatioWH(static_cast<float>(pixelWidth / pixelHeight));

    display.SetAsRefWall(iScreen.IsMainScreen());
    // Starts at 0, so the mode stays off if the getter leaves the value untouched.
    unsigned usesOffscreenFrameBuffer = 0;
    iScreen.GetUseOffscreenFrameBuffer(usesOffscreenFrameBuffer);
    if (usesOffscreenFrameBuffer != 0)
        display.SetUseOffscreenFrameBufferMode();
    return display;
}

// A null screen fails its check and is skipped, so a display's index can differ from its screen's
// place in the list. A result without displays is still returned; CreateFrom is what refuses it.
VisMultipipeConfiguration ConfigurationOf(const ScreenList& iScreens) {
    VisMultipipeConfiguration configuration;
    QO_CHECK(iScreens.size());
    for (const auto& screen : iScreens) {
        if (QO_CHECK_AS(screen, "Internal error"))
            configuration.AddDisplay(DisplayPropertiesOf(*screen));
    }
    return configuration;
}

// A null screen counts as not being in active stereo.
bool IsActiveStereo(const QoUnknownPtr<QoSUIScreen>& iScreen) {
    return QO_CHECK_AS(iScreen, "Internal error") && iScreen->GetStereoscopyMode() == e_QO_Stereoscopy_Active;
}

// Zero, negative and NaN distances all fail the comparison.
bool CheckPupillaryDistance(const QoUnknownPtr<QoSUIHead>& iHead) {
    const double pupillaryDist = qoGetPupillaryDistance(iHead);
    return QO_CHECK(pupillaryDist>0.);
}

/// The displays whose windows the viewer has built so far.
std::vector<QoVRDisplay> CollectDisplays(const KryVuzViewer* iViewer) {
    const VisMultipipeData* const pMultipipeData = iViewer ? iViewer->GetSupport()->GetMultipipeData() : nullptr;
    if (!QO_CHECK(pMultipipeData))
        return {};
    const Kry3DViewpoint* const pMain3DViewpoint = iViewer->GetMain3DViewpoint();
    if (!QO_CHECK(pMain3DViewpoint))
        return {};

    std::vector<QoVRDisplay> displays;
    // One index names the same display in the configuration, among the windows and among the slave
    // viewpoints. A display without a window is passed over, whereas one that has a window but no
    // slave of the main viewpoint ends the loop; those found before it are still returned.
    for (int index = 0; index < pMultipipeData->GetConfiguration().GetDisplayCount(); ++index) {
        KryGraphicWindow* const window = pMultipipeData->GetDisplayWindow(index);
        if (!window)
            continue;
        Kry3DViewpoint* const pSlave3DViewpoint = pMultipipeData->GetSlaveViewpoint(pMain3DViewpoint, index);
        if (!QO_CHECK(pSlave3DViewpoint))
            break;
        Kry3DViewpoint* const secondSlave = pMultipipeData->GetSlaveViewpoint(iViewer->GetV3DViewpoint(), index);
        displays.push_back(QoVRDisplay::Create(qoRetain(window), qoRetain(pSlave3DViewpoint), qoRetain(secondSlave)));
    }
    return displays;
}

// The displays are gathered into a separate list before the first one is added, so the bundle may
// change while this loop runs.
void AddDisplays(QoSUIRenderTargetBundle& ioBundle) {
    for (const QoVRDisplay& display : CollectDisplays(ioBundle.Viewer())) {
        if (QO_CHECK_AS(!display.IsNull(), "Internal error"))
            ioBundle.AddDisplay(display);
    }
}

} // namespace

// The headset wins whenever it yields a toggle. If it does not, for want of a head, of screens or
// of a valid pupillary distance, the room gets its turn.
QoUnknownPtr<QoSUIMultipipeToggle>
QoSUIMultipipeToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                             const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iRenderTarget) || !QO_CHECK(iIC))
        return {};
    const auto headsetToggle = CreateForHeadset(iRenderTarget, iIC);
    return headsetToggle ? headsetToggle : CreateForCave(iRenderTarget, iIC);
}

QoUnknownPtr<QoSUIMultipipeToggle>
QoSUIMultipipeToggle::CreateForHeadset(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                                       const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const QoUnknownPtr<QoSUIHead> head = qoGetUserHead(iIC);
    const ScreenList screens = head ? qoGetHeadScreens(head) : ScreenList();
    // The first screen alone decides whether a pupillary distance is needed.
    if (screens.empty() || (IsActiveStereo(screens.front()) && !CheckPupillaryDistance(head)))
        return {};
    QoUnknownPtr<QoSUIMultipipeToggle> mpToggle = CreateFrom(iBundle, ConfigurationOf(screens));
    if (!QO_CHECK(mpToggle))
        return {};

    const QoSUIScreen& screen = *screens.front();
    // Both settings depend on the one stereoscopy mode of the first screen, so a toggle has the
    // compositor flag, a render target size or neither, but not both.
    mpToggle->m_compositor = screen.GetStereoscopyMode() == e_QO_Stereoscopy_Passive_SideBySide_Compositor;
    if (screen.GetStereoscopyMode() == e_QO_Stereoscopy_Passive_SideBySide) {
        const auto [width, height] = screen.GetRenderTargetSize();
        unsigned flag = 0;
        screen.GetRenderTargetFlag(flag);
        // The width stays that of one eye here; ApplyHeadsetSettings doubles it.
        mpToggle->m_headsetRenderTarget = HeadsetRenderTarget{width, height, flag != 0};
    }
    return mpToggle;
}

QoUnknownPtr<QoSUIMultipipeToggle>
QoSUIMultipipeToggle::CreateForCave(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                                    const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const QoUnknownPtr<QoSUIPhysicalEnvironment> room = qoGetPhysicalEnvironment(iIC);
    const ScreenList screens = room ? qoGetPhysicalEnvironmentScreens(room) : ScreenList();
    if (screens.empty())
        return {};
    const QoUnknownPtr<QoSUIHead> head = qoGetUserHead(iIC);
    // A single screen in active stereo is enough to require the distance, unlike on the headset
    // path. A room without a user head skips the check, as there is nobody to take the distance
    // from.
    if (std::ranges::any_of(screens, IsActiveStereo) && head && !CheckPupillaryDistance(head))
        return {};
    QoUnknownPtr<QoSUIMultipipeToggle> mpToggle = CreateFrom(iBundle, ConfigurationOf(screens));
    QO_CHECK(mpToggle);
    return mpToggle;
}

// Both creation paths end here, so neither can make a toggle without a bundle or with an empty
// configuration.
QoUnknownPtr<QoSUIMultipipeToggle>
QoSUIMultipipeToggle::CreateFrom(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                 const VisMultipipeConfiguration& iMPConf) {
    if (!QO_CHECK(iRenderBundle) || !QO_CHECK(iMPConf.GetDisplayCount()))
        return {};
    return qoAdopt(new QoSUIMultipipeToggle(iRenderBundle, iMPConf));
}

// The bundle is held weakly because it holds this toggle: a strong pointer back would keep both
// alive. Each use therefore has to allow for a bundle that is gone.
QoSUIMultipipeToggle::QoSUIMultipipeToggle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                                           VisMultipipeConfiguration iConfiguration)
    : m_renderBundle(iBundle), m_configuration(std::move(iConfiguration)) {}

// Looks the viewer up afresh on each call instead of keeping a pointer to it, since bundle and
// viewer may have gone since the last one.
KryVuzViewer* QoSUIMultipipeToggle::CheckedViewer() const {
    if (!QO_CHECK(m_renderBundle))
        return nullptr;
    KryVuzViewer* const vuzViewer = m_renderBundle.Get()->Viewer();
    QO_CHECK(vuzViewer);
    return vuzViewer;
}

HRESULT QoSUIMultipipeToggle::Activate() {
    // The state is tested first, so a second activation fails without touching the viewer.
    KryVuzViewer* const viewer = m_activated ? nullptr : CheckedViewer();
    if (!viewer)
        return E_FAIL;
    const Kry3DViewpoint* const sceneVP = viewer->GetMain3DViewpoint();
    if (!QO_CHECK(sceneVP))
        return E_FAIL;
    // Noted before anything is changed, as the style that FollowRenderingStyle compares with.
    m_renderingStyleAtActivation = sceneVP->GetRenderingStyle();

    ApplyImmersiveFlags(*viewer->GetSupport());
    // The configuration and the headset settings go in before multipipe mode is switched on, so
    // the mode starts with them in place.
    viewer->SetMultipipeConfiguration(m_configuration);
    if (!ApplyHeadsetSettings(*viewer->GetSupport()))
        return E_FAIL;
    viewer->SetMultipipeMode(true);
    qoMake<QoVuzViewer>(*viewer)->BeginImmersiveDisplay();
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIMultipipeToggle::Deactivate() {
    KryVuzViewer* const viewer = m_activated ? CheckedViewer() : nullptr;
    if (!viewer)
        return E_FAIL;
    m_displaysPrepared = false;
    // The modes are popped while multipipe mode is still on. The configuration is emptied last,
    // once the mode and the immersive display have ended.
    PopHighlightModes();
    viewer->SetMultipipeMode(false);
    qoMake<QoVuzViewer>(*viewer)->EndImmersiveDisplay();
    viewer->SetMultipipeConfiguration({});
    m_activated = false;
    return S_OK;
}

// Each part has its own condition, so repeated calls do no double work: displays are sought while
// the bundle has none, modes are pushed once and windows prepared once. Only the rendering style
// is looked at on every step.
void QoSUIMultipipeToggle::Step(double) {
    if (!QO_CHECK(m_renderBundle))
        return;
    QoSUIRenderTargetBundle& bundle = *m_renderBundle.Get();
    const std::vector<QoVRDisplay>& displays = bundle.VRDisplays();
    if (displays.empty())
        AddDisplays(bundle);

    KryVuzViewer* const viewer = bundle.Viewer();
    if (!m_pushedModes && !displays.empty() && viewer)
        PushHighlightModes(*viewer->GetSupport(), displays);
    FollowRenderingStyle(viewer, displays);
    if (!m_displaysPrepared && !displays.empty())
        PrepareDisplays(displays);
}

// Activate is the only caller, so a flag that is set on the toggle afterwards does not reach the
// viewer.
void QoSUIMultipipeToggle::ApplyImmersiveFlags(KryGraphicWindow& ioWindow) const {
    VisImmersiveData& immersive = *ioWindow.GetImmersiveData();
    immersive.SetHMDMirroringActivation(m_hmdMirroring);
    immersive.SetHighlightActivation(m_highlight);
    immersive.SetPreHighlightActivation(m_prehighlight);
    immersive.SetOpenXRActivation(m_openXR);
}

// A toggle with neither setting, such as one for a room, succeeds at once and does not need the
// multipipe data.
bool QoSUIMultipipeToggle::ApplyHeadsetSettings(const KryGraphicWindow& iWindow) const {
    if (!m_compositor && !m_headsetRenderTarget)
        return true;
    VisMultipipeData* const mpData = iWindow.GetMultipipeData();
    if (!QO_CHECK(mpData))
        return false;
    if (m_compositor)
        mpData->SetCompositorMode(true);
    if (m_headsetRenderTarget) {
        const auto [eyeWidth, height, flag] = *m_headsetRenderTarget;
        // Only the width is doubled: an eye of 2000 by 2100 renders into 4000 by 2100.
        mpData->SetRenderSize({static_cast<int>(eyeWidth * kEyeCount), static_cast<int>(height)});
        mpData->SetRenderTargetFlag(flag);
    }
    return true;
}

void QoSUIMultipipeToggle::PushHighlightModes(KryGraphicWindow& ioWindow, const std::vector<QoVRDisplay>& iDisplays) {
    const VisImmersiveData& immersive = *ioWindow.GetImmersiveData();
    // Decided once for all the windows: a kind of highlight gets the outline only if it is active
    // and its global mode is not Color. With both active, highlight in Color and prehighlight in
    // another mode, only prehighlight is pushed.
    PushedModes pushed{immersive.GetHighlightActivation() && KryGetHighlightMode() != VisHighlightMode::Color,
                       immersive.GetPreHighlightActivation() && KryGetPreHighlightMode() != VisHighlightMode::Color,
                       {}};
    std::vector<QoUnknownPtr<KryGraphicWindow>> windows = QoVRDisplay::GraphicWindows(iDisplays);
    // The viewer's own window comes first and gets the same modes as the displays.
    windows.insert(windows.begin(), qoRetain(&ioWindow));

    for (const QoUnknownPtr<KryGraphicWindow>& window : windows) {
        PushedOn& on = pushed.windows.emplace_back(PushedOn{window});
        // The returned value identifies this entry and is what the pop needs later.
        if (pushed.highlight)
            on.highlight = window->PushHighlightRenderingMode(VisHighlightMode::Outline);
        if (pushed.prehighlight)
            on.prehighlight = window->PushPreHighlightRenderingMode(VisHighlightMode::Outline);
    }
    m_pushedModes = std::move(pushed);
}

// Each pop names its own entry instead of taking whichever is on top, and windows that no longer
// exist are skipped. Clearing the record at the end keeps an entry from being popped twice.
void QoSUIMultipipeToggle::PopHighlightModes() {
    if (!m_pushedModes)
        return;
    for (const PushedOn& on : m_pushedModes->windows) {
        KryGraphicWindow* const window = on.window.Get();
        if (window && on.highlight)
            window->PopHighlightRenderingMode(on.highlight);
        if (window && on.prehighlight)
            window->PopPreHighlightRenderingMode(on.prehighlight);
    }
    m_pushedModes.reset();
}

void QoSUIMultipipeToggle::FollowRenderingStyle(const KryVuzViewer* iViewer,
                                                const std::vector<QoVRDisplay>& iDisplays) const {
    // A viewer that has closed has nothing left to follow.
    const Kry3DViewpoint* const pMain3DViewpoint = iViewer ? iViewer->GetMain3DViewpoint() : nullptr;
    if (!QO_CHECK(pMain3DViewpoint))
        return;
    const int style = pMain3DViewpoint->GetRenderingStyle();
    if (style == m_renderingStyleAtActivation)
        return;
    // Written on each step that gets this far, not just on the first, so a display that joins
    // later receives the style too.
    for (const QoVRDisplay& display : iDisplays)
        display.Viewpoint()->SetRenderingStyle(style);
}

void QoSUIMultipipeToggle::PrepareDisplays(const std::vector<QoVRDisplay>& iDisplays) {
    for (const QoVRDisplay& display : iDisplays)
        display.GraphicWindow()->PrepareDisplay();
    // Keeps Step from preparing the same windows again until Deactivate clears it.
    m_displaysPrepared = true;
}
