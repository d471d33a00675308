#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/scenekit/KryRepOwner.h"

#include <memory>

class Kry3DBagRep;
class QoSUIAmbiance;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// While it is active, stands the model of an immersive viewer in a showroom or a hangar that suits its size, and
/// tells the interaction context about that room. When no room can be loaded it is active all the same.
class QoSUI3DAmbianceToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUI3DAmbianceToggle, QoSUIBehaviour)

public:
    /// Null also for a model that, unscaled, is too large for any room.
    static QoUnknownPtr<QoSUI3DAmbianceToggle> Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                      const QoUnknownPtr<QoSUIInteractionContext>& iIC);
    ~QoSUI3DAmbianceToggle() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

private:
    QoSUI3DAmbianceToggle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                          const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    void Load();
    void RecordInContext() const;
    void EraseFromContext() const;

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    KryMathVector m_groundAxis;
    KryRepOwner<Kry3DBagRep> m_ambianceBagRep;
    std::unique_ptr<QoSUIAmbiance> m_ambiance; ///< null while nothing is loaded
    KryMathTransformation m_modelPose;         ///< that of the last successful load
};
