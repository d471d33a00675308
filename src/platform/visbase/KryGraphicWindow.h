#pragma once

#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/objkit/QoOpt.h"
#include "platform/visbase/KryEntryStack.h"
#include "platform/visbase/KrySupport.h"
#include "platform/visbase/VisGlobalSettings.h"
#include "platform/visbase/VisPickRequest.h"
#include "platform/visbase/VisStereoMode.h"
#include "platform/visbase/input/KryKeybdEvent.h"
#include "platform/visbase/input/VisStylusButtonStatus.h"

#include <memory>
#include <vector>

class Kry3DViewpoint;
class KryVisInfiniteEnvironment;
class KryVisInfiniteEnvironmentOverload;
class KryVuzViewer;
class QoAnalogEvtArgs;
class QoButtonEvtArgs;
class QoSUIEntityEvtArgs;
class QoTrackerEvtArgs;
class VisMultipipeData;
struct KryVisInfiniteEnvironmentExtendedData;

/// Cuts the scene open, in the scene's frame.
struct VisClippingPlane {
    KryMathPointf point;
    KryMathVectorf normal;

    constexpr bool operator==(const VisClippingPlane&) const = default;
};

/// What an immersive session asks of the renderer.
class VisImmersiveData {
public:
    bool GetHMDMirroringActivation() const { return m_hmdMirroring; }
    void SetHMDMirroringActivation(bool iOn) { m_hmdMirroring = iOn; }
    bool GetHighlightActivation() const { return m_highlight; }
    void SetHighlightActivation(bool iOn) { m_highlight = iOn; }
    bool GetPreHighlightActivation() const { return m_preHighlight; }
    void SetPreHighlightActivation(bool iOn) { m_preHighlight = iOn; }
    bool GetOpenXRActivation() const { return m_openXR; }
    void SetOpenXRActivation(bool iOn) { m_openXR = iOn; }

private:
    bool m_hmdMirroring = false;
    bool m_highlight = false;
    bool m_preHighlight = false;
    bool m_openXR = false;
};

/// Stands for the picture that a display window drew last.
struct VisOffscreenTexture {
    unsigned frame = 0; ///< how many pictures the window has drawn
};

/// Where the ground of the surroundings lies.
struct VisGroundProperties {
    KryMathPoint origin;
    KryMathVector normal;
    double radius = 0.0;
};

/// A viewer's own window or, in multipipe mode, the sub-window of one display. The viewer's own is then called the
/// virtual window of the others.
class KryGraphicWindow final : public KrySupport {
    KRY_DECLARE_CLASS(KryGraphicWindow, KrySupport)

public:
    /// Raised after the window's picture is drawn; on the viewer's own window, at the end of every draw.
    static constexpr KryCallbackEvent GRAPHICWINDOW_SWAP = "GRAPHICWINDOW_SWAP";
    static constexpr KryCallbackEvent GRAPHICWINDOW_RESIZE = "GRAPHICWINDOW_RESIZE";
    /// Raised with a VisStylusEvent, once the stylus device has picked for it. This is where a host selects.
    static constexpr KryCallbackEvent GRAPHICWINDOW_STYLUS = "GRAPHICWINDOW_STYLUS";
    /// @{
    /// Raised on the viewer's own window, in multipipe mode, before and after the displays are drawn.
    static constexpr KryCallbackEvent GRAPHICWINDOW_BEGINTIMEWARP = "GRAPHICWINDOW_BEGINTIMEWARP";
    static constexpr KryCallbackEvent GRAPHICWINDOW_ENDTIMEWARP = "GRAPHICWINDOW_ENDTIMEWARP";
    /// @}

    /// Whether the virtual window is drawn as well as its sub-windows.
    enum class VirtualWindowDrawMode { Off = 0, On = 1 };

    /// A viewer's own window.
    KryGraphicWindow(KryVuzViewer* iViewer, const VisViewport& iViewport);
    /// A sub-window. It starts with the clipping planes of its virtual window.
    KryGraphicWindow(KryGraphicWindow& iVirtualWindow, const VisViewport& iViewport);
    ~KryGraphicWindow() override;

    /// Null once it is destroyed.
    KryVuzViewer* GetViewer() const { return m_viewer.Get(); }
    /// Raises GRAPHICWINDOW_RESIZE when the size is another.
    void Resize(int iWidth, int iHeight);

    /// Null for the viewer's own window.
    KryGraphicWindow* GetVirtualWindow() const { return m_virtualWindow.Get(); }
    /// 0 outside multipipe mode, and for a sub-window.
    int GetSubWindowCount() const;
    /// Counts from 0, in the order of the displays; null when there is no such window.
    KryGraphicWindow* GetSubWindow(int iIndex) const;
    /// Null while the viewer has no multipipe configuration. A sub-window answers its virtual window's.
    VisMultipipeData* GetMultipipeData() const;
    /// Never null.
    VisImmersiveData* GetImmersiveData() { return &m_immersiveData; }
    /// Null for the viewer's own window.
    const VisOffscreenTexture* OffscreenTexture() const { return GetVirtualWindow() ? &m_texture : nullptr; }

    VirtualWindowDrawMode GetVirtualWindowDrawMode() const { return m_virtualWindowDrawMode; }
    void SetVirtualWindowDrawMode(VirtualWindowDrawMode iMode) { m_virtualWindowDrawMode = iMode; }
    /// Has the window drawn even while it is covered.
    void SetAlwaysDrawn() { m_isAlwaysDrawn = true; }
    bool IsAlwaysDrawn() const { return m_isAlwaysDrawn; }
    /// Tells a sub-window that its viewpoint and reps are in place.
    void PrepareDisplay() { m_isDisplayPrepared = true; }
    bool IsDisplayPrepared() const { return m_isDisplayPrepared; }

    VisStereoMode GetStereoMode() const { return m_stereoMode; }
    float GetEyeDistance() const { return m_eyeDistance; }
    void SetStereoMode(VisStereoMode iMode, float iEyeDistance);
    /// The window whose culling this one shares, so that both eyes see the same objects. Held weakly.
    KryGraphicWindow* GetMasterGWForPassiveStereoCulling() const { return m_cullingMaster.Get(); }
    void SetMasterGWForPassiveStereoCulling(KryGraphicWindow* iMaster) { m_cullingMaster = iMaster; }

    /// Marks the draws that follow tracking, as opposed to those that the desktop asks for.
    void SetTrackingDraw(bool iOn);
    bool IsTrackingDraw() const { return m_isTrackingDraw; }
    /// Says that the picture of a tracking draw has been shown.
    void SetTrackingDrawEnd() { m_awaitsTrackingDrawEnd = false; }
    bool AwaitsTrackingDrawEnd() const { return m_awaitsTrackingDrawEnd; }

    /// The part of the desktop that full-screen mode covers.
    const VisRect& GetFullScreenRect() const { return m_fullScreenRect; }
    void SetFullScreenRect(const VisRect& iRect) { m_fullScreenRect = iRect; }

    const std::vector<VisClippingPlane>& GetClippingPlanes() const { return m_clippingPlanes; }
    /// How the cut is shown, in the host's numbering.
    int GetClippingMode() const { return m_clippingMode; }
    void AddClippingPlane(const std::vector<VisClippingPlane>& iPlanes, int iMode);
    /// Removes them all.
    void RemoveClippingPlane();

    /// @{
    /// The mode pushed last overrules the global one; without any, the answer is empty. A push answers the id of its
    /// entry, never 0: popping that id takes out that entry alone, wherever it stands, and popping without one (or with
    /// 0) the last. Popping an empty stack, or an entry that is gone, changes nothing.
    QoOpt<VisHighlightMode> GetHighlightRenderingMode() const { return m_highlightModes.Top(); }
    unsigned int PushHighlightRenderingMode(VisHighlightMode iMode) { return m_highlightModes.Push(iMode); }
    void PopHighlightRenderingMode(unsigned int iEntry = 0) { m_highlightModes.Pop(iEntry); }
    QoOpt<VisHighlightMode> GetPreHighlightRenderingMode() const { return m_preHighlightModes.Top(); }
    unsigned int PushPreHighlightRenderingMode(VisHighlightMode iMode) { return m_preHighlightModes.Push(iMode); }
    void PopPreHighlightRenderingMode(unsigned int iEntry = 0) { m_preHighlightModes.Pop(iEntry); }
    /// @}

    KryVisInfiniteEnvironment* GetInfiniteEnvironment() const { return m_environment.Get(); }
    /// Takes a reference; null leaves the scene without surroundings. The viewer announces the change.
    void SetInfiniteEnvironment(KryVisInfiniteEnvironment* iEnvironment);
    /// Takes a reference. An overload that is there already moves to the top.
    void PushOverloadInfiniteEnvironment(KryVisInfiniteEnvironmentOverload* iOverload);
    /// Null pops the last. Tolerates a stranger and an empty stack.
    void PopOverloadInfiniteEnvironment(const KryVisInfiniteEnvironmentOverload* iOverload);
    int GetOverloadCount() const { return static_cast<int>(m_overloads.size()); }
    /// The surroundings to draw: the environment, or for a sub-window its virtual window's result, after the overloads.
    KryVisInfiniteEnvironmentExtendedData ComputeResultEnvironment() const;
    /// Empty when those surroundings show no ground, or when there is no scene to fit it under.
    QoOpt<VisGroundProperties> ComputeResultGroundProperties() const;

    /// Appends the hits in the viewpoint's scene, nearest first.
    void Pick(const Kry3DViewpoint& iViewpoint, const VisPickRequest& iRequest, KryPickPathList& ioPaths);
    const VisPickRequest& GetLastPickRequest() const { return m_lastPickRequest; }

    /// Hands a key to the viewer's listeners.
    void OnKeybdEvent(KryKeybdEvent::Type iType, unsigned iKey, unsigned iModifiers, int iRepeatCount = 1);

    /// @{
    /// These go to the viewer's stylus device; the pose is in the scene.
    void HandleStylusEvent(const KryMathTransformation& iPose, VisStylusButtonStatus iCode);
    void HandleStylusButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs);
    void HandleStylusAnalogEvent(KryBaseUnknown* iSender, const QoAnalogEvtArgs& iArgs);
    void HandleStylusTrackerEvent(KryBaseUnknown* iSender, const QoTrackerEvtArgs& iArgs);
    void HandleSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& iArgs);
    /// @}

private:
    friend class KryVuzViewer;
    friend class VisFramePainter;

    QoWeakPtr<KryVuzViewer> m_viewer;
    QoWeakPtr<KryGraphicWindow> m_virtualWindow;
    std::unique_ptr<VisMultipipeData> m_multipipeData;
    VisImmersiveData m_immersiveData;
    VisOffscreenTexture m_texture;
    VirtualWindowDrawMode m_virtualWindowDrawMode = VirtualWindowDrawMode::On;
    bool m_isAlwaysDrawn = false;
    bool m_isDisplayPrepared = false;

    VisStereoMode m_stereoMode = VisStereoMode::None;
    float m_eyeDistance = 0.0F;
    QoWeakPtr<KryGraphicWindow> m_cullingMaster;
    bool m_isTrackingDraw = false;
    bool m_awaitsTrackingDrawEnd = false;
    VisRect m_fullScreenRect;

    std::vector<VisClippingPlane> m_clippingPlanes;
    int m_clippingMode = 0;
    KryEntryStack<VisHighlightMode> m_highlightModes;
    KryEntryStack<VisHighlightMode> m_preHighlightModes;
    QoUnknownPtr<KryVisInfiniteEnvironment> m_environment;
    std::vector<QoUnknownPtr<KryVisInfiniteEnvironmentOverload>> m_overloads;
    VisPickRequest m_lastPickRequest;
};
