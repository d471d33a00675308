#pragma once

#include "platform/devcore/render/QoRenderRep.h"

/// A flat pyramid whose base is centred on its pose and whose tip points along -Z. It is never picked.
class QoArrowheadRenderRep final : public QoRenderRep {
public:
    /// Null without a render target.
    static QoUnknownPtr<QoArrowheadRenderRep> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode,
                                                     double iLength);

    void Pose(const KryMathTransformation& iPose) { Root().SetMatrix(iPose); }
    KryMathTransformation Pose() const { return Root().GetPose(); }

    void Color(const KryColor& iColor) { Root().SetColor(iColor); }
    const KryColor& Color() const { return Root().GetGraphicAttributeSet().color; }

private:
    QoArrowheadRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode, double iLength);
};
