#pragma once

#include "platform/devcore/render/QoRenderRep.h"

/// Shows a frame as its three axes: X red, Y green and Z blue.
class QoTrihedralRenderRep final : public QoRenderRep {
public:
    /// Null without a target.
    static QoUnknownPtr<QoTrihedralRenderRep> Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                     QoRenderMode iMode, double iAxisLength);

    void Pose(const KryMathTransformation& iPose) { Root().SetMatrix(iPose); }

private:
    QoTrihedralRenderRep(const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoRenderMode iMode, double iAxisLength);
};
