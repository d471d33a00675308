/*
 * Holds a window, its viewpoints, input devices and listeners together as one view, and decides
 * when it is drawn. Redraw() only sets a flag; RunFrame() delivers mouse motion, steps the
 * scheduler and then calls Draw(), which passes the viewer to VisFramePainter. Size changes meet
 * in FitWindow(), multipipe changes in ReopenDisplays(). Destroy() empties the object while
 * references may still hold it, so later calls that need the window or the main viewpoint test for
 * it first.
 */
#include "platform/visbase/KryVuzViewer.h"

#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/VisFramePainter.h"
#include "platform/visbase/VisStylusDevice.h"
#include "platform/visbase/input/KryMouseDevice.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"

#include <algorithm>

namespace {

/// 96 pixels to the inch.
constexpr float kDesktopPixelDensity = 96.0F / 25.4F;

} // namespace

// The density is in pixels per millimetre: 96 / 25.4 is about 3.78, so 378 pixels stand for about
// 100 mm.
KryVuzViewer::KryVuzViewer(int iWidth, int iHeight)
    : m_window(qoMake<KryGraphicWindow>(
          this, VisViewport{static_cast<float>(iWidth), static_cast<float>(iHeight), kDesktopPixelDensity})),
      m_mainViewpoint(qoMake<Kry3DViewpoint>()),
      m_overlayViewpoint(qoMake<Kry2DViewpoint>()), m_topLevelFrame{0, 0, iWidth, iHeight},
      m_mouse(std::make_unique<KryMouseDevice>(*this)), m_stylus(std::make_unique<VisStylusDevice>(*this)) {
    m_mainViewpoint->SetViewer(this);
    // AddViewpoint() also sets the overlay's viewer. The main viewpoint is not in the flat list,
    // so it is bound by hand above.
    AddViewpoint(m_overlayViewpoint.Get(), Placement::Overlay);
}

KryVuzViewer::~KryVuzViewer() = default;

void KryVuzViewer::Destroy() {
    // The flag is set before the callbacks run, so a Destroy() called from one of them, or a
    // second one later, returns at once.
    if (std::exchange(m_isBeingDestroyed, true))
        return;
    DispatchCallbacks(VIEWER_DESTROYED);

    ExpireWeakRefs();
    m_listeners.clear();
    m_renderer = nullptr;
    // Someone else may hold a reference to the window, so the multipipe data is dropped here and
    // does not wait for the window to die.
    m_window->m_multipipeData.reset();
    m_window.Reset();
    m_2DViewpoints.clear();
    m_overlayViewpoint.Reset();
    m_secondViewpoint.Reset();
    m_mainViewpoint.Reset();
}

Kry3DViewpointEditor* KryVuzViewer::Get3DViewpointEditor() const {
    return m_mainViewpoint ? m_mainViewpoint->GetEditor() : nullptr;
}

void KryVuzViewer::SetV3DViewpoint(Kry3DViewpoint* iViewpoint) {
    m_secondViewpoint = qoRetain(iViewpoint);
    if (iViewpoint)
        iViewpoint->SetViewer(this);
}

void KryVuzViewer::AddViewpoint(Kry2DViewpoint* iViewpoint, Placement iPlacement) {
    if (!iViewpoint)
        return;
    // The list may hold the last reference to this viewpoint, and RemoveViewpoint() would then
    // free it before it is inserted again.
    QoUnknownPtr<Kry2DViewpoint> viewpoint = qoRetain(iViewpoint);
    RemoveViewpoint(iViewpoint);
    iViewpoint->SetViewer(this);
    // Underlays go in at the front, so the newest is drawn first. Starting from the viewer's own
    // overlay O, adding A and B as underlays and C as overlay gives B, A, O, C.
    m_2DViewpoints.insert(iPlacement == Placement::Overlay ? m_2DViewpoints.end() : m_2DViewpoints.begin(),
                          std::move(viewpoint));
}

void KryVuzViewer::RemoveViewpoint(const Kry2DViewpoint* iViewpoint) {
    std::erase(m_2DViewpoints, iViewpoint);
}

std::vector<const Kry2DViewpoint*> KryVuzViewer::Get2DViewpoints() const {
    std::vector<const Kry2DViewpoint*> viewpoints;
    // The pointers carry no reference and hold good only while the viewpoints are kept alive
    // elsewhere, as by this viewer.
    for (const auto& viewpoint : m_2DViewpoints)
        viewpoints.push_back(viewpoint.Get());
    return viewpoints;
}

void KryVuzViewer::AddRep(Kry3DRep* iRep) {
    if (m_mainViewpoint)
        m_mainViewpoint->AddRep(iRep);
}

void KryVuzViewer::RemoveRep(Kry3DRep* iRep) {
    if (m_mainViewpoint)
        m_mainViewpoint->RemoveRep(iRep);
}

KryPickPathList KryVuzViewer::Pick(const VisPickRequest& iRequest) const {
    KryPickPathList paths;
    // Destroy() lets go of the window before the main viewpoint, so a window here means that the
    // viewpoint can be dereferenced.
    if (HasWindow())
        m_window->Pick(*m_mainViewpoint, iRequest, paths);
    return paths;
}

void KryVuzViewer::AnimateViewpoint(const Kry3DViewpoint& iTarget, QoTicks iDuration) {
    // The duration is only recorded; the camera is copied in one step, whatever its value.
    m_lastAnimationDuration = iDuration;
    if (m_mainViewpoint)
        m_mainViewpoint->CopyCamera(iTarget);
    Redraw();
}

VisViewport KryVuzViewer::GetViewport() const {
    return m_window ? m_window->GetViewport() : VisViewport();
}

VisStereoMode KryVuzViewer::GetStereoMode() const {
    return m_window ? m_window->GetStereoMode() : VisStereoMode::None;
}

void KryVuzViewer::SetStereoMode(VisStereoMode iMode, float iEyeDistance) {
    if (m_window)
        m_window->SetStereoMode(iMode, iEyeDistance);
}

void KryVuzViewer::SetMultipipeConfiguration(const VisMultipipeConfiguration& iConfiguration) {
    if (!m_window)
        return;
    m_window->m_multipipeData =
        iConfiguration.GetDisplayCount() > 0 ? std::make_unique<VisMultipipeData>(iConfiguration) : nullptr;
    // With multipipe mode on, the new displays open at once; otherwise the data waits for
    // SetMultipipeMode(true).
    ReopenDisplays();
}

void KryVuzViewer::SetMultipipeMode(bool iOn) {
    // Setting the same mode again must not close and reopen displays that are in use.
    if (std::exchange(m_isMultipipeMode, iOn) != iOn)
        ReopenDisplays();
}

void KryVuzViewer::ReopenDisplays() {
    VisMultipipeData* const data = m_window ? m_window->GetMultipipeData() : nullptr;
    if (!data)
        return;
    // Closing comes first in both modes, so switching off needs no branch and opening starts from
    // closed displays.
    data->CloseDisplays();
    if (m_isMultipipeMode)
        data->OpenDisplays(*m_window, {m_mainViewpoint.Get(), m_secondViewpoint.Get()});
}

void KryVuzViewer::SetFullScreen(int iMode) {
    m_fullScreenMode = iMode;
    FitWindow();
}

void KryVuzViewer::SetTopLevelFrame(const VisRect& iFrame) {
    m_topLevelFrame = iFrame;
    FitWindow();
}

void KryVuzViewer::FitWindow() {
    if (!m_window)
        return;
    const VisRect& fullScreen = m_window->GetFullScreenRect();
    // An empty full-screen rectangle counts as not set, and the frame's size is used even in full
    // screen. Only width and height matter here, not the position.
    const VisRect& area = IsFullScreen() && fullScreen != VisRect() ? fullScreen : m_topLevelFrame;
    m_window->Resize(area.width, area.height);
}

void KryVuzViewer::Draw() {
    if (!m_window || m_isDrawing)
        return;
    // Code called while painting may release the viewer, and m_isDrawing is still written
    // afterwards.
    const auto keepAlive = qoRetain(this);
    m_isDrawing = true;
    // Cleared before painting, so that a Redraw() made during the paint is kept for the next
    // frame.
    m_isRedrawPending = false;
    ++m_drawCount;
    VisFramePainter::Paint(*this, m_renderer);
    m_isDrawing = false;
}

HRESULT KryVuzViewer::RunFrame(QoTicks iElapsed) {
    const auto keepAlive = qoRetain(this);
    const int drawsBefore = m_drawCount;
    m_mouse->DeliverMotion();
    const HRESULT result = QoScheduler::GetInstance()->Step(iElapsed);
    // If the count was 7 and the scheduler's step already drew, it is now 8, and a Redraw() made
    // after that draw stays pending until the next RunFrame().
    if (m_isRedrawPending && m_drawCount == drawsBefore)
        Draw();
    return result;
}

void KryVuzViewer::AddEventListener(KryVisuEventListener2Adapter* iListener, ListenerPosition iPosition) {
    if (!iListener)
        return;
    // Removing first turns a second add into a move. The multimap puts the new entry behind those
    // of equal position, which keeps the order of adding.
    RemoveEventListener(iListener);
    m_listeners.emplace(iPosition, iListener);
}

void KryVuzViewer::RemoveEventListener(const KryVisuEventListener2Adapter* iListener) {
    // Entries whose listener has died are swept out here too, whichever listener is asked for.
    std::erase_if(m_listeners, [&](const auto& iEntry) { return !iEntry.second || iEntry.second.Get() == iListener; });
}

int KryVuzViewer::GetEventListenerCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_listeners, [](const auto& iEntry) { return iEntry.second.Get() != nullptr; }));
}

bool KryVuzViewer::HasListener(const KryVisuEventListener2Adapter* iListener) const {
    return std::ranges::any_of(m_listeners, [&](const auto& iEntry) { return iEntry.second.Get() == iListener; });
}

void KryVuzViewer::NotifyListeners(const std::function<void(KryVisuEventListener2Adapter&)>& iNotify) {
    const auto keepAlive = qoRetain(this);
    // Listeners may change m_listeners while they are called, so the loop runs over a copy. One
    // added meanwhile waits for the next round.
    const auto listenersAtStart = m_listeners;
    for (const auto& [position, weakListener] : listenersAtStart) {
        const auto listener = weakListener.Lock();
        // The copy may still name a listener that an earlier one has removed, so the live list is
        // asked again. After a Destroy() it is empty, and the rest are skipped.
        if (listener && HasListener(listener.Get()))
            iNotify(*listener);
    }
}

void KryVuzViewer::PushOverloadInfiniteEnvironment(KryVisInfiniteEnvironmentOverload* iOverload) {
    if (m_window)
        m_window->PushOverloadInfiniteEnvironment(iOverload);
}

void KryVuzViewer::PopOverloadInfiniteEnvironment(const KryVisInfiniteEnvironmentOverload* iOverload) {
    if (m_window)
        m_window->PopOverloadInfiniteEnvironment(iOverload);
}

unsigned int KryVuzViewer::PushInfiniteEnvironment(const KryUnicodeString& iName) {
    const unsigned int entry = m_pushedEnvironments.Push(iName);
    DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
    return entry;
}

void KryVuzViewer::PopInfiniteEnvironment(unsigned int iEntry) {
    if (m_pushedEnvironments.Pop(iEntry))
        DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
}

KryUnicodeString KryVuzViewer::GetPushedInfiniteEnvironment() const {
    return m_pushedEnvironments.Top().value_or(KryUnicodeString());
}

void KryVuzViewer::SetBackgroundColor(const VisBackgroundColor& iColor) {
    m_backgroundColor = iColor;
    DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
}

void KryVuzViewer::SetGraduatedBackground(bool iOn) {
    m_hasGraduatedBackground = iOn;
    DispatchCallbacks(VIEWER_BACKGROUND_CHANGED);
}

VisBackgroundColor KryVuzViewer::GetBackgroundBottomColor() const {
    if (!m_hasGraduatedBackground)
        return m_backgroundColor;
    // Halfway to white: the initial colour 0.2, 0.2, 0.4 gives 0.6, 0.6, 0.7.
    const auto paler = [](float iComponent) { return (iComponent + 1.0F) / 2.0F; };
    return {paler(m_backgroundColor.red), paler(m_backgroundColor.green), paler(m_backgroundColor.blue)};
}
