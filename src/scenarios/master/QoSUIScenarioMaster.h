#pragma once

#include "core/QoSUIScenario.h"
#include "platform/mathcore/KryMathVector.h"
#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/KryRepWeakRef.h"

class QoAvatarEvtArgs;
class QoAvatarSelectMouseBehaviour;
class QoPointerEvtArgs;
class QoRemoteAvatarContainer;
class QoRenderTargetBundle;
class QoSessionServer;
class QoSUIMasterRenderModelBehaviour;

/// The desktop that hosts a collaboration. The viewer stays a desktop view, in which the peers' avatars are drawn; the
/// mouse jumps to a peer or hands it the leadership, and the peers see the desktop user's own avatar. It has neither
/// devices nor a model of the user. It answers QoISUIScenarioMaster.
class PELORN_EXPORT QoSUIScenarioMaster final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioMaster, QoSUIScenario)

public:
    QoSUIScenarioMaster();
    ~QoSUIScenarioMaster() override;

    /// When a behaviour fails, the result is E_FAIL but the scenario is active.
    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override { return S_OK; }

    /// See QoISUIScenarioMaster.
    void Set3DAmbianceMode(bool iOn) { m_3DAmbianceMode = iOn; }

    /// Moves the laser that the peers see.
    /// @param iEvt must not be null
    void OnLaserEvent(KryBaseUnknown* iSender, const QoPointerEvtArgs* iEvt);

private:
    /// The room that this activation has put round the model.
    struct Ambiance {
        KryRepWeakRef rep;
        KryRepWeakRef turntable;
        KryRepWeakRef modelGroup;
        double turntableHeight = 0.0;
    };

    void ConfigureViewer();
    void StartViewerToggle(const QoUnknownPtr<QoSUIBehaviour>& iToggle);
    void ShowAmbiance();
    void RestoreViewer();

    static QoUnknownPtr<QoSessionServer> CreateCollabSessionServer();
    QoUnknownPtr<QoRemoteAvatarContainer> CreateRemoteAvatarContainer() const;
    HRESULT CreateBehaviours();
    /// Activates a behaviour and adds it, even when that fails.
    bool StartBehaviour(const QoUnknownPtr<QoSUIBehaviour>& iBehaviour);
    bool StartExamining();
    void AddBehaviour(QoUnknownPtr<QoSUIBehaviour> iBehaviour);
    void DeleteBehaviours();

    void OnAvatarEvent(KryBaseUnknown* iSender, const QoAvatarEvtArgs* iEvt);
    void StepSession() const;
    void Dismantle();

    bool m_3DAmbianceMode = false;
    bool m_isSetUp = false; ///< whether there is an activation to undo

    QoSUIBehaviours m_viewerToggles; ///< those that did activate; they are never stepped
    QoUnknownPtr<QoSUIBehaviour> m_ambianceToggle;
    QoOpt<Ambiance> m_ambiance; ///< while there is one, highlighting is off
    int m_savedMultiSelBehavior = 0;

    QoUnknownPtr<QoSessionServer> m_sessionServer;
    QoUnknownPtr<QoRenderTargetBundle> m_renderBundle; ///< where the peers are drawn
    QoUnknownPtr<QoRemoteAvatarContainer> m_remoteAvatarContainer;
    QoUnknownPtr<QoAvatarSelectMouseBehaviour> m_avatarSelectMouseBehaviour;
    QoUnknownPtr<QoSUIMasterRenderModelBehaviour> m_masterRenderModelBehaviour; ///< outlasts its activation
};
