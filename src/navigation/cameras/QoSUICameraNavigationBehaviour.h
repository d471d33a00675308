#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/ifacekit/QoCameraData.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoClock.h"
#include "platform/uitools/KryBexSubscription.h"

#include <memory>

class Kry3DBagRep;
class KryMathTransformation;
class KryVuzViewer;
class QoButtonEvtArgs;
class QoManipulatorEventArgs;
class QoPointOfInterestMarker;
class QoSUIInteractionContext;
class QoViewpointMenu;

/// A menu of the host's cameras, which a grip shows and hides. Choosing a camera takes the user there; two more items
/// record the head's pose as a new camera, and delete the camera that is chosen next.
class PELORN_EXPORT QoSUICameraNavigationBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUICameraNavigationBehaviour, QoSUIBehaviour)

public:
    /// @param iViewer held weakly; may be null
    /// @param iViewpointNames the desktop cameras to offer
    /// @param iVRViewpoints offers all the cameras recorded in VR instead
    /// @param iDevices the first, if any, has the grip
    /// @param iScenario the multipipe scenario whose user travels; held weakly, since it owns the behaviour
    static QoUnknownPtr<QoSUICameraNavigationBehaviour> Create(KryVuzViewer* iViewer,
                                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                               const KryListValKryUnicodeString& iViewpointNames,
                                                               bool iVRViewpoints, const QoDeviceHandles& iDevices,
                                                               const QoISUIScenario_var& iScenario);

    ~QoSUICameraNavigationBehaviour() override;

    /// Shows the menu. E_FAIL when already active.
    HRESULT Activate() override;
    /// E_FAIL when not active.
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "CameraNavigation"; }

    /// With the cameras that the host has now.
    HRESULT DisplayVPMenu();
    /// E_FAIL without a menu.
    HRESULT HideVPMenu();

    /// Null until it is first shown, and again after deactivation.
    QoViewpointMenu* Menu() const { return m_menu.Get(); }

private:
    QoSUICameraNavigationBehaviour(KryVuzViewer* iViewer, QoUnknownPtr<QoSUIInteractionContext> iIC,
                                   KryListValKryUnicodeString iViewpointNames, bool iVRViewpoints,
                                   QoUnknownPtr<QoDeviceHandle> iDevice, const QoISUIScenario_var& iScenario);

    void LoadCameras();

    /// Creates the menu, hidden, on first use.
    QoViewpointMenu& GetVPMenu();
    void InitializeVRMenu();
    void AddVPListInVRMenu();
    void RemoveItem(const KryUnicodeString& iName);
    void RemoveCameraItems();
    void ReleaseMenu();

    void OnButtonEvent(const QoButtonEvtArgs& iArgs);
    void OnItemActivatedInVPMenuEvent(const QoManipulatorEventArgs& iArgs);

    void TeleportToCamera(const QoCameraData& iCamera);
    void CreateVRViewpoint();
    KryUnicodeString NextViewpointName();
    void DeleteVP(const KryUnicodeString& iName);

    void DisplayPOIRep(const QoCameraData& iCamera);
    void RemovePOIRep();
    bool HasPOIExpired() const;

    /// In the scene; empty when the context has no user with a head.
    QoOpt<KryMathTransformation> HeadPose() const;
    /// The bag that poses the host's scene on the first display; null when there is none, or the scene is empty.
    Kry3DBagRep* GetModelBagRep() const;

    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoUnknownPtr<QoDeviceHandle> m_device;
    KryListValKryUnicodeString m_viewpointNames;
    const bool m_vrViewpoints;
    KryBexSubscription m_menuButtonCB;
    bool m_menuShown = false;
    bool m_shownWithoutStylus = false;
    QoUnknownPtr<QoViewpointMenu> m_menu;
    unsigned int m_vrViewpointCount = 0;
    KryListValQoCameraData m_cameras; ///< those in the menu
    const QoWeakPtr<KryVuzViewer> m_viewer;
    const QoWeakPtr<QoISUIScenario> m_scenario;
    bool m_deleteMode = false;
    KryUnicodeString m_pendingDelete;               ///< waits for Step, since its button is still being pressed
    std::unique_ptr<QoPointOfInterestMarker> m_POI; ///< while active
    QoTicks m_POIStartTicks = 0;
    double m_POIDuration = 0.0; ///< seconds
    bool m_POITimerOn = false;
};
