#pragma once

#include "platform/runcore/QoClock.h"
#include "platform/syskit/KryUnicodeString.h"
#include "platform/uitools/KryCallbackSource.h"
#include "platform/visbase/KryEntryStack.h"
#include "platform/visbase/VisStereoMode.h"
#include "platform/visbase/VisViewport.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Kry2DViewpoint;
class Kry3DRep;
class Kry3DViewpoint;
class Kry3DViewpointEditor;
class KryGraphicWindow;
class KryMouseDevice;
class KryPickPathList;
class KryVisInfiniteEnvironmentOverload;
class KryVisuEventListener2Adapter;
class VisMultipipeConfiguration;
class VisRenderer;
class VisStylusDevice;
struct VisPickRequest;

/// Each from 0 to 1.
struct VisBackgroundColor {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;

    constexpr bool operator==(const VisBackgroundColor&) const = default;
};

/// What takes the clicks that hit no object.
class KryIndicator {
public:
    /// Whether dragging there selects several objects, in the host's numbering; 0 is off.
    int GetMultiSelBehavior() const { return m_multiSelBehavior; }
    void SetMultiSelBehavior(int iBehavior) { m_multiSelBehavior = iBehavior; }

private:
    int m_multiSelBehavior = 1;
};

/// The host's view of a scene: a window, its viewpoints and its input. It has no pixels of its own; see VisRenderer.
///
/// It lives until its owner calls Destroy() (see KryVuz3DViewer::Create). A reference only keeps the emptied object,
/// without window or viewpoints, from being freed.
class KryVuzViewer : public KryCallbackSource {
    KRY_DECLARE_CLASS(KryVuzViewer, KryCallbackSource)

public:
    /// Raised while the viewer is still whole.
    static constexpr KryCallbackEvent VIEWER_DESTROYED = "VIEWER_DESTROYED";
    /// Raised when the surroundings or the background change, but not for overloads.
    static constexpr KryCallbackEvent VIEWER_BACKGROUND_CHANGED = "VIEWER_BACKGROUND_CHANGED";

    /// @{
    /// Bits of the view mode.
    static constexpr int kViewModeMaterial = 8;
    static constexpr int kViewModeRepFilters = 2048; ///< view-mode filters of reps are honoured
    /// @}

    /// Listeners are called in this order, and within a position in the order of adding.
    enum class ListenerPosition { Keyboard = 2, Mouse = 3 };
    enum class Placement { Underlay = 0, Overlay = 1 };

    /// Announces the end, then gives up window and viewpoints and clears the weak references to the viewer.
    void Destroy();
    /// True until it is destroyed.
    bool HasWindow() const { return m_window.Get() != nullptr; }

    /// @{
    /// Null once the viewer is destroyed.
    KryGraphicWindow* GetSupport() const { return m_window.Get(); }
    Kry3DViewpoint* GetMain3DViewpoint() const { return m_mainViewpoint.Get(); }
    Kry3DViewpointEditor* Get3DViewpointEditor() const;
    Kry2DViewpoint* GetOverlayViewpoint() const { return m_overlayViewpoint.Get(); }
    /// @}

    /// The second 3D viewpoint, whose reps are drawn over the scene. Null unless the host has set one.
    Kry3DViewpoint* GetV3DViewpoint() const { return m_secondViewpoint.Get(); }
    void SetV3DViewpoint(Kry3DViewpoint* iViewpoint);

    /// Takes a reference. The viewpoint is drawn under or over the other flat ones.
    void AddViewpoint(Kry2DViewpoint* iViewpoint, Placement iPlacement);
    /// Tolerates a stranger.
    void RemoveViewpoint(const Kry2DViewpoint* iViewpoint);
    /// In drawing order, the viewer's own overlay viewpoint among them.
    std::vector<const Kry2DViewpoint*> Get2DViewpoints() const;

    /// @{
    /// In the main viewpoint.
    void AddRep(Kry3DRep* iRep);
    void RemoveRep(Kry3DRep* iRep);
    /// The hits, nearest first.
    KryPickPathList Pick(const VisPickRequest& iRequest) const;
    /// @}

    /// Takes the main viewpoint to the target's camera. Without pictures in between, it arrives at once.
    void AnimateViewpoint(const Kry3DViewpoint& iTarget, QoTicks iDuration);
    QoTicks GetLastAnimationDuration() const { return m_lastAnimationDuration; }

    /// The window's graphic size, pixel density and pixel aspect; empty once the viewer is destroyed.
    VisViewport GetViewport() const;
    /// Of the viewer's own window.
    VisStereoMode GetStereoMode() const;
    void SetStereoMode(VisStereoMode iMode, float iEyeDistance);

    /// An empty configuration removes the window's multipipe data.
    void SetMultipipeConfiguration(const VisMultipipeConfiguration& iConfiguration);
    /// Opens or closes the sub-windows of the configuration.
    void SetMultipipeMode(bool iOn);
    bool IsMultipipeMode() const { return m_isMultipipeMode; }

    bool IsFullScreen() const { return m_fullScreenMode != 0; }
    int GetFullScreenMode() const { return m_fullScreenMode; }
    /// Any mode but 0 gives the window the size of its full-screen rectangle; 0 gives it the frame's again.
    void SetFullScreen(int iMode);
    /// The application window around the viewer, on the desktop.
    const VisRect& GetTopLevelFrame() const { return m_topLevelFrame; }
    void SetTopLevelFrame(const VisRect& iFrame);

    /// Not owned; null for none.
    void SetRenderer(VisRenderer* iRenderer) { m_renderer = iRenderer; }
    /// Draws every display now. Inside a draw it does nothing.
    void Draw();
    /// Asks for a draw at the end of the frame.
    void Redraw() { m_isRedrawPending = true; }
    bool IsRedrawPending() const { return m_isRedrawPending; }
    int GetDrawCount() const { return m_drawCount; }
    /// One turn of a host's loop: delivers the mouse's motion, steps the scheduler, and draws if that was asked for and
    /// has not been done meanwhile. Answers the scheduler's result.
    HRESULT RunFrame(QoTicks iElapsed);

    /// Never null.
    KryMouseDevice* GetMouseDevice() const { return m_mouse.get(); }
    /// Never null.
    VisStylusDevice* GetStylusDevice() const { return m_stylus.get(); }
    /// Holds the listener weakly. One that is there already moves to the new position.
    void AddEventListener(KryVisuEventListener2Adapter* iListener, ListenerPosition iPosition);
    void RemoveEventListener(const KryVisuEventListener2Adapter* iListener);
    int GetEventListenerCount() const;
    /// Visits the listeners in order. They may add and remove listeners meanwhile.
    void NotifyListeners(const std::function<void(KryVisuEventListener2Adapter&)>& iNotify);

    /// @{
    /// On the viewer's own window, and so on its sub-windows too.
    void PushOverloadInfiniteEnvironment(KryVisInfiniteEnvironmentOverload* iOverload);
    void PopOverloadInfiniteEnvironment(const KryVisInfiniteEnvironmentOverload* iOverload);
    /// @}
    /// Puts one of the host's named environments in the place of the window's, until it is popped. Answers the id of
    /// the entry, never 0.
    unsigned int PushInfiniteEnvironment(const KryUnicodeString& iName);
    /// Without an id (or with 0) the last; with one, that entry alone, wherever it stands. Tolerates an empty stack and
    /// an entry that is gone.
    void PopInfiniteEnvironment(unsigned int iEntry = 0);
    /// Empty when none is pushed.
    KryUnicodeString GetPushedInfiniteEnvironment() const;

    /// The colour at the top of the background, and everywhere unless it is graduated.
    const VisBackgroundColor& GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const VisBackgroundColor& iColor);
    /// Whether the background fades, from top to bottom, to the bottom colour. On at first.
    bool HasGraduatedBackground() const { return m_hasGraduatedBackground; }
    void SetGraduatedBackground(bool iOn);
    /// The colour at the bottom of the background: halfway from the background colour to white while it is graduated.
    VisBackgroundColor GetBackgroundBottomColor() const;
    /// Never null.
    KryIndicator* GetDefaultBackgroundIndicator() { return &m_backgroundIndicator; }

    bool ViewMode(int iMode) const { return (m_viewModes & iMode) != 0; }
    void SetViewMode(int iMode, bool iOn) { m_viewModes = iOn ? m_viewModes | iMode : m_viewModes & ~iMode; }

    /// See VisQualityServices.
    bool IsInVirtualRealityMode() const { return m_virtualRealityUsers > 0; }
    /// See QoIVuzViewer.
    bool IsImmersiveDisplay() const { return m_isImmersiveDisplay; }

protected:
    /// @param iWidth, iHeight pixels
    KryVuzViewer(int iWidth, int iHeight);
    ~KryVuzViewer() override;

private:
    friend class QoVuzViewer;
    friend class VisQualityServices;

    void ReopenDisplays();
    void FitWindow();
    bool HasListener(const KryVisuEventListener2Adapter* iListener) const;

    QoUnknownPtr<KryGraphicWindow> m_window;
    QoUnknownPtr<Kry3DViewpoint> m_mainViewpoint;
    QoUnknownPtr<Kry3DViewpoint> m_secondViewpoint;
    QoUnknownPtr<Kry2DViewpoint> m_overlayViewpoint;
    std::vector<QoUnknownPtr<Kry2DViewpoint>> m_2DViewpoints;
    bool m_isBeingDestroyed = false;

    VisRect m_topLevelFrame;
    int m_fullScreenMode = 0;
    bool m_isMultipipeMode = false;

    VisRenderer* m_renderer = nullptr;
    bool m_isDrawing = false;
    bool m_isRedrawPending = false;
    int m_drawCount = 0;

    std::unique_ptr<KryMouseDevice> m_mouse;
    std::unique_ptr<VisStylusDevice> m_stylus;
    std::multimap<ListenerPosition, QoWeakPtr<KryVisuEventListener2Adapter>> m_listeners;

    KryEntryStack<KryUnicodeString> m_pushedEnvironments;
    VisBackgroundColor m_backgroundColor{0.2F, 0.2F, 0.4F};
    bool m_hasGraduatedBackground = true;
    KryIndicator m_backgroundIndicator;
    int m_viewModes = 0;
    int m_virtualRealityUsers = 0;
    bool m_isImmersiveDisplay = false;
    QoTicks m_lastAnimationDuration = 0;
};
