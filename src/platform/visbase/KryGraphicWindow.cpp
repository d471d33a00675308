/*
 * Keeps the state of one window, computes the surroundings and the ground to draw in it, and
 * passes input on to its viewer. A sub-window asks its virtual window for the multipipe data and
 * for the base of its surroundings, whereas the clipping planes are copied once at construction
 * and go their own way afterwards. The viewer is looked up through a weak pointer at each use, so
 * input that arrives after its destruction is dropped. Surroundings are computed afresh on each
 * call.
 */
#include "platform/visbase/KryGraphicWindow.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironment.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentOverload.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"

KryGraphicWindow::KryGraphicWindow(KryVuzViewer* iViewer, const VisViewport& iViewport)
    : KrySupport(iViewport), m_viewer(iViewer) {}

KryGraphicWindow::KryGraphicWindow(KryGraphicWindow& iVirtualWindow, const VisViewport& iViewport)
    : KrySupport(iViewport), m_viewer(iVirtualWindow.m_viewer), m_virtualWindow(&iVirtualWindow),
      m_clippingPlanes(iVirtualWindow.m_clippingPlanes), m_clippingMode(iVirtualWindow.m_clippingMode) {}

KryGraphicWindow::~KryGraphicWindow() = default;

void KryGraphicWindow::Resize(int iWidth, int iHeight) {
    // A copy, since GetViewport returns a reference: with a reference, both sides of the test
    // below would be the same object and no resize would be announced.
    const VisViewport before = GetViewport();
    SetSize(static_cast<float>(iWidth), static_cast<float>(iHeight));
    if (GetViewport() != before)
        DispatchCallbacks(GRAPHICWINDOW_RESIZE);
}

int KryGraphicWindow::GetSubWindowCount() const {
    // Reads the member and not GetMultipipeData(), which would make a sub-window count its
    // siblings.
    return m_multipipeData ? m_multipipeData->GetDisplayWindowCount() : 0;
}

KryGraphicWindow* KryGraphicWindow::GetSubWindow(int iIndex) const {
    return m_multipipeData ? m_multipipeData->GetDisplayWindow(iIndex) : nullptr;
}

VisMultipipeData* KryGraphicWindow::GetMultipipeData() const {
    const KryGraphicWindow* const virtualWindow = GetVirtualWindow();
    return virtualWindow ? virtualWindow->GetMultipipeData() : m_multipipeData.get();
}

void KryGraphicWindow::SetStereoMode(VisStereoMode iMode, float iEyeDistance) {
    m_stereoMode = iMode;
    m_eyeDistance = iEyeDistance;
}

void KryGraphicWindow::SetTrackingDraw(bool iOn) {
    m_isTrackingDraw = iOn;
    // Switching tracking off leaves the wait pending; SetTrackingDrawEnd ends it.
    if (iOn)
        m_awaitsTrackingDrawEnd = true;
}

void KryGraphicWindow::AddClippingPlane(const std::vector<VisClippingPlane>& iPlanes, int iMode) {
    m_clippingPlanes.insert(m_clippingPlanes.end(), iPlanes.begin(), iPlanes.end());
    // The mode belongs to the window, so the latest call sets it for the planes added earlier too.
    m_clippingMode = iMode;
}

void KryGraphicWindow::RemoveClippingPlane() {
    m_clippingPlanes.clear();
    m_clippingMode = 0;
}

void KryGraphicWindow::SetInfiniteEnvironment(KryVisInfiniteEnvironment* iEnvironment) {
    if (m_environment == iEnvironment)
        return;
    m_environment = qoRetain(iEnvironment);
    if (KryVuzViewer* const viewer = GetViewer())
        viewer->DispatchCallbacks(KryVuzViewer::VIEWER_BACKGROUND_CHANGED);
}

void KryGraphicWindow::PushOverloadInfiniteEnvironment(KryVisInfiniteEnvironmentOverload* iOverload) {
    if (!iOverload)
        return;
    QoUnknownPtr<KryVisInfiniteEnvironmentOverload> overload = qoRetain(iOverload);
    // Erasing first keeps each overload in the list at most once: pushing A onto A, B gives B, A.
    std::erase(m_overloads, overload);
    m_overloads.push_back(std::move(overload));
}

void KryGraphicWindow::PopOverloadInfiniteEnvironment(const KryVisInfiniteEnvironmentOverload* iOverload) {
    if (iOverload)
        std::erase(m_overloads, iOverload);
    else if (!m_overloads.empty())
        m_overloads.pop_back();
}

KryVisInfiniteEnvironmentExtendedData KryGraphicWindow::ComputeResultEnvironment() const {
    KryVisInfiniteEnvironmentExtendedData result;
    const KryVuzViewer* const viewer = GetViewer();
    // A sub-window starts from the finished result of its virtual window, and its own
    // m_environment goes unread. If the virtual window holds overloads A and B and the sub-window
    // holds C, they apply in the order A, B, C. Without a virtual window, the environment counts
    // only while the viewer has none pushed; failing that, the overloads start from a default
    // result.
    if (const KryGraphicWindow* const virtualWindow = GetVirtualWindow())
        result = virtualWindow->ComputeResultEnvironment();
    else if (m_environment && viewer && viewer->GetPushedInfiniteEnvironment().IsEmpty())
        result = m_environment->GetData();
    for (const auto& overload : m_overloads)
        overload->Overload(result);
    return result;
}

QoOpt<VisGroundProperties> KryGraphicWindow::ComputeResultGroundProperties() const {
    const KryVisPlaneEnvData ground = ComputeResultEnvironment().plane;
    if (!ground.shown)
        return {};
    // An explicit placement wins, and needs neither a viewer nor a bounded scene.
    if (ground.placement)
        return VisGroundProperties{ground.placement->origin, ground.normal, ground.placement->radius};

    const KryVuzViewer* const viewer = GetViewer();
    if (!viewer)
        return {};
    const Kry3DBoundingSphere& scene = viewer->GetMain3DViewpoint()->GetBag()->GetBoundingElement();
    if (!scene.IsBounded())
        return {};
    // Puts the ground at the bottom of the bounding sphere, as seen along the normal: centre (0,
    // 0, 5), radius 2 and normal (0, 0, 1) give the origin (0, 0, 3).
    return VisGroundProperties{scene.GetCenter() - ground.normal * scene.GetRadius(), ground.normal, scene.GetRadius()};
}

void KryGraphicWindow::Pick(const Kry3DViewpoint& iViewpoint, const VisPickRequest& iRequest,
                            KryPickPathList& ioPaths) {
    // The whole request is kept for GetLastPickRequest, though the picking below uses only its
    // ray.
    m_lastPickRequest = iRequest;
    KryPickingRender::Pick(*iViewpoint.GetBag(), iRequest.ray, ioPaths);
}

void KryGraphicWindow::OnKeybdEvent(KryKeybdEvent::Type iType, unsigned iKey, unsigned iModifiers, int iRepeatCount) {
    KryVuzViewer* const viewer = GetViewer();
    if (!viewer)
        return;
    const auto event = qoMake<KryKeybdEvent>(iType, iKey, iModifiers, iRepeatCount);
    viewer->NotifyListeners([&](KryVisuEventListener2Adapter& ioListener) { ioListener.KeyboardAction(event.Get()); });
}

void KryGraphicWindow::HandleStylusEvent(const KryMathTransformation& iPose, VisStylusButtonStatus iCode) {
    KryVuzViewer* const viewer = GetViewer();
    if (!viewer)
        return;
    // Holds a reference to the window so that it outlives the calls below, even if a handler
    // releases it.
    const auto keepAlive = qoRetain(this);
    const auto event = qoMake<VisStylusEvent>(iPose, iCode);
    viewer->GetStylusDevice()->HandleStylusEvent(event);
    DispatchCallbacks(GRAPHICWINDOW_STYLUS, event.Get());
}

void KryGraphicWindow::HandleStylusButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs) {
    if (KryVuzViewer* const viewer = GetViewer())
        viewer->GetStylusDevice()->HandleButtonEvent(iSender, iArgs);
}

void KryGraphicWindow::HandleStylusAnalogEvent(KryBaseUnknown* iSender, const QoAnalogEvtArgs& iArgs) {
    if (KryVuzViewer* const viewer = GetViewer())
        viewer->GetStylusDevice()->Deliver(qoMake<VisStylusAnalogEvent>(iSender, iArgs));
}

void KryGraphicWindow::HandleStylusTrackerEvent(KryBaseUnknown* iSender, const QoTrackerEvtArgs& iArgs) {
    if (KryVuzViewer* const viewer = GetViewer())
        viewer->GetStylusDevice()->Deliver(qoMake<VisStylusTrackerEvent>(iSender, iArgs));
}

void KryGraphicWindow::HandleSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& iArgs) {
    if (KryVuzViewer* const viewer = GetViewer())
        viewer->GetStylusDevice()->Deliver(qoMake<VisSUIEntityEvent>(iSender, iArgs));
}
