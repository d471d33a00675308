#pragma once

#include "navigation/devices/QoAirGrabModeId.h"
#include "platform/devcore/render/QoRenderRep.h"
#include "platform/objkit/QoOpt.h"

class Qo3DTextRenderRep;
class QoLaserRenderRep;

/// A link between the grips of the two controllers, with the scale on a label next to it. It starts hidden, and what it
/// is told shows at the next Update.
class QoSUIAirGrabRenderRep final : public QoRenderRep {
public:
    /// Null without a render target.
    static QoUnknownPtr<QoSUIAirGrabRenderRep> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode);

    /// Chooses the link's colour.
    void SetMode(QoAirGrabModeId iMode) { m_mode = iMode; }

    /// The ends of the link, each in the frame of its controller.
    void Offsets(const KryMathTransformation& iLeft, const KryMathTransformation& iRight);

    /// The controllers, in the scene. Nothing is drawn without both.
    void Poses(const QoOpt<KryMathTransformation>& iLeft, const QoOpt<KryMathTransformation>& iRight);

    void Scale(double iScale);

    void Update();

    const QoLaserRenderRep& Link() const { return *m_linkRep; }
    const Qo3DTextRenderRep& Label() const { return *m_scaleLabelRep; }

private:
    QoSUIAirGrabRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode);

    void ShowParts(bool iShown);

    QoAirGrabModeId m_mode = QoAirGrabModeId::Idle;
    QoUnknownPtr<QoLaserRenderRep> m_linkRep;
    QoUnknownPtr<Qo3DTextRenderRep> m_scaleLabelRep;
    double m_scale = 1.0;
    QoOpt<KryMathTransformation> m_leftPose;
    QoOpt<KryMathTransformation> m_rightPose;
    KryMathTransformation m_leftOffset;
    KryMathTransformation m_rightOffset;
};
