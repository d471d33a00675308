#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/scenekit/KryRepOwner.h"

#include <memory>

class Kry3DBagRep;
class Kry3DViewpoint;
class KryVuzViewer;
class QoSUIAmbiance;

/// Shows the desktop of a collaboration host the room that its peers stand in. The scene's own models move into a group
/// that is posed on the turntable, and the room hangs beside that group.
class QoSUI3DAmbianceMasterToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUI3DAmbianceMasterToggle, QoSUIBehaviour)

public:
    /// The viewer and the viewpoint are held weakly.
    QoSUI3DAmbianceMasterToggle(KryVuzViewer* iViewer, Kry3DViewpoint* iMain3DViewpoint,
                                const KryMathVector& iGroundAxis);
    ~QoSUI3DAmbianceMasterToggle() override;

    /// Loads the room and raises the eye by the turntable's height, for good.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

    /// Moves the models into their group and shows the room. To be called exactly once after each activation.
    HRESULT AttachToMainBagRep();

    Kry3DBagRep* AmbianceBagRep() const;
    Kry3DBagRep* ModelGroupRep() const;
    Kry3DBagRep* TurntableRep() const;
    /// The turntable height of the room loaded last; 0 before any.
    double AmbianceLength() const { return m_turntableHeight; }

private:
    void Load(Kry3DViewpoint& ioViewpoint);
    void CarryNewBagsIntoModelFrame(Kry3DBagRep& ioMainBag) const;
    void DissolveModelGroup();

    QoWeakPtr<KryVuzViewer> m_viewer;
    QoWeakPtr<Kry3DViewpoint> m_pMain3Dviewpoint;
    KryRepWeakRef m_pMainBagRep;
    KryRepOwner<Kry3DBagRep> m_modelGroupRep;
    KryRepOwner<Kry3DBagRep> m_p3DAmbianceBagRep;
    double m_turntableHeight = 0.0;
    KryMathVector m_groundAxis;
    std::unique_ptr<QoSUIAmbiance> m_ambiance; ///< null while nothing is loaded
    KryMathTransformation m_modelFromRoom;
};
