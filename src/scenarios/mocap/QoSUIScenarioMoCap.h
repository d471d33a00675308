#pragma once

#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIBuilder.h"

class KryKeybdEvent;
class QoRenderTargetBundle;
class QoSUIDeviceWatch;
class QoSUIUser;
class QoTrihedralRenderRep;
class QoVisuEventDispatcher;

/// Moves the 23 joints of one user's skeleton with the sensors of the VRPN tracker "User0", which is looked for at
/// QO_MOCAP_VRPN_HOST and QO_MOCAP_VRPN_PORT. With QO_MOCAP_DEBUG set, each joint's axes are drawn.
class PELORN_EXPORT QoSUIScenarioMoCap final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioMoCap, QoSUIScenario)

public:
    ~QoSUIScenarioMoCap() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;

    /// Letting go of the key P freezes the skeleton, or frees it again. The viewer's keys do not come here by
    /// themselves: an application that wants them to passes them on.
    unsigned int KeyboardAction(KryKeybdEvent* i_pEvent);

private:
    HRESULT CreateSUIModel();
    void DeleteSUIModel();
    HRESULT InitializeDevices();
    void UninitializeDevices();

    bool m_isPaused = false;
    QoSUIBuilder::SkeletonMap m_SkeletonMap; ///< holds a reference on each joint
    QoUnknownPtr<QoSUIUser> m_User;
    KryBexHashMap<KryUnicodeString, QoUnknownPtr<QoTrihedralRenderRep>> m_SkeletonRepr;
    QoIDeviceHandle_var m_MoCapDevice;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< with the device
    QoUnknownPtr<QoVisuEventDispatcher> m_keyboardListener;
    QoUnknownPtr<QoRenderTargetBundle> m_renderTarget;
};
