#pragma once

#include "platform/scenekit/Kry3DCustomRep.h"
#include "selection/stylus/QoStylusBeamGP.h"

/// Shows the red beam of a stylus. It is never picked, and takes no room in the bounds of the scene.
class QoStylusBeamRep final : public Kry3DCustomRep {
    QO_DECLARE_CLASS(QoStylusBeamRep, Kry3DCustomRep)

public:
    QoStylusBeamRep();

    /// Where the beam's shape is set.
    QoStylusBeamGP& Primitive() const { return *m_primitive; }

    void Draw(KryRepRender& ioRender) const override;

private:
    const QoUnknownPtr<QoStylusBeamGP> m_primitive = qoMake<QoStylusBeamGP>();
};
