#pragma once

#include "platform/devcore/render/QoRenderTarget.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/scenekit/KryRepWeakRef.h"
#include "rendering/QoGraphicWindowClipping.h"
#include "rendering/QoVRDisplay.h"

#include <cstdint>
#include <map>
#include <vector>

class Kry3DBagRep;
class Kry3DBoundingSphere;
class KryEventSubscriber;
class KryVuzViewer;
class QoRenderTargetBundle;
class QoSUIBehaviour;

enum class QoSUIRenderTargetBundleKind : std::int32_t {
    /// Shows the host's model, an ambiance and the added reps on displays of their own, and draws them every frame.
    Multipipe = 0,
    /// Only shows the added reps in the viewer's main viewpoint.
    MainViewpoint = 1,
};

/// The one render target of an immersive scenario on one viewer, which it does not own. Every rep of the immersive
/// user interface is shown through it, and every ray is picked through it.
class QoSUIRenderTargetBundle final : public QoRenderTarget {
public:
    static QoUnknownPtr<QoSUIRenderTargetBundle> Create(KryVuzViewer* iViewer, QoSUIRenderTargetBundleKind iKind);

    ~QoSUIRenderTargetBundle() override;

    /// Null once the viewer or its main viewpoint has died.
    KryVuzViewer* Viewer() const { return m_mainVP ? m_viewer.Get() : nullptr; }

    /// The window's clipping planes, as they are now, stay fixed to the model from here on.
    void AddDisplay(const QoVRDisplay& iVRDisplay);
    /// In the order of adding. Deactivate empties the list.
    const std::vector<QoVRDisplay>& VRDisplays() const { return m_displays; }

    void AddRep(Kry3DRep* iRep) override;
    void RemoveRep(Kry3DRep* iRep) override;
    /// The first path of PickAll; its normal keeps the single precision in which the scene gives it.
    QoOpt<QoMathPointer> Pick(const QoMathPointer& iRay) override;
    /// Among all that the first display shows; nothing without a display.
    void PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin, const KryMathVector& iAxis) override;
    /// Needs neither displays nor a scene. Empty for a zero axis or normal.
    QoOpt<QoMathPointer> IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                        const KryMathVector& iNormal) override;

    // The rest is for Multipipe bundles.

    /// They are activated and stepped in this order, and deactivated in the reverse.
    void SetToggles(const std::vector<QoUnknownPtr<QoSUIBehaviour>>& iToggles);
    void PauseDraw(bool iPaused) { m_drawPaused = iPaused; }
    bool IsDrawPaused() const { return m_drawPaused; }

    void Activate();
    /// Drops the displays and the toggles: a bundle serves one activation.
    void Deactivate();
    /// Ends a frame: steps the toggles, moves the clipping planes with the model and draws.
    void Update();

    /// The host's scene: the bag of the viewer's main viewpoint.
    Kry3DBagRep* ModelBagRep() const;
    /// The bag above the host's scene on the displays. Posing or hiding it leaves the desktop's view alone.
    Kry3DBagRep* ModelRootRep() const;
    void SetModelBoundingSphere(const Kry3DBoundingSphere& iSphere);
    void SetModelVisibility(bool iVisible);
    void SetModelPose(const KryMathTransformation& iPose);
    KryMathTransformation ModelPose() const;

    /// Null when there is none, or it has been destroyed.
    Kry3DBagRep* AmbianceRep() const;
    /// Shows the rep, or nothing, in place of the present ambiance, which it does not destroy.
    void SetAmbianceRep(Kry3DBagRep* iRep);

private:
    struct ClippingRecord {
        QoUnknownPtr<KryGraphicWindow> window;
        QoGraphicWindowClipping inModel;
    };

    QoSUIRenderTargetBundle(KryVuzViewer* iViewer, QoSUIRenderTargetBundleKind iKind);

    bool CheckMultipipe() const;
    void CreateModelAndAmbianceBundles();
    void RegisterTarget(const QoUnknownPtr<Kry3DViewpoint>& iTgt);
    void RegisterMultipipeTarget(const QoUnknownPtr<Kry3DViewpoint>& iTgt);
    void RecordClipping(const QoUnknownPtr<KryGraphicWindow>& iGW);
    void MoveClippingWithModel();
    void DrawViewer();
    void OnSwap();

    bool m_activated = false;
    bool m_drawPaused = false;
    std::vector<QoUnknownPtr<QoSUIBehaviour>> m_toggles;
    QoSUIRenderTargetBundleKind m_kind;
    QoWeakPtr<KryVuzViewer> m_viewer;
    QoWeakPtr<Kry3DViewpoint> m_mainVP;
    std::vector<QoVRDisplay> m_displays;
    QoUnknownPtr<QoRenderTargetBundle> m_VRRenderBundle;
    KryRepWeakRef m_modelBagRep;
    QoUnknownPtr<QoRenderTargetBundle> m_modelVRBundle;
    KryRepWeakRef m_ambianceRep;
    QoUnknownPtr<QoRenderTargetBundle> m_VRAmbianceRenderBundle;
    std::map<const KryGraphicWindow*, ClippingRecord> m_clippings;
    QoUnknownPtr<KryEventSubscriber> m_swapSubscription;
};
