#pragma once

#include "core/Export.h"
#include "platform/devcore/render/QoWireBoxRenderRep.h"

/// Lets a host show a wire box around a rep, and ask whether a point lies in it.
class PELORN_EXPORT QoWireBoxRenderModel final : public QoRefCounted {
public:
    static QoUnknownPtr<QoWireBoxRenderModel> Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                     QoRenderMode iMode, Kry3DRep* iRep, QoRepLifecycle iLifecycle);

    /// In the frame that the pose places.
    void Box(const QoBox& iBox);
    QoBox Box() const;

    void Color(unsigned char iRed, unsigned char iGreen, unsigned char iBlue, unsigned char iAlpha);

    /// From the box's frame to the scene.
    void Pose(const KryMathTransformation& iPose);
    KryMathTransformation Pose() const { return m_pose; }

    void Display(bool iShown);

    /// A point on a face is not inside.
    /// @param iPoint in the scene
    bool Inside(const KryMathPoint& iPoint) const;

private:
    QoWireBoxRenderModel(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoUnknownPtr<QoWireBoxRenderRep> iBoxRep);

    QoUnknownPtr<QoRenderTarget> m_renderTarget;
    QoUnknownPtr<QoWireBoxRenderRep> m_boxRep;
    KryMathTransformation m_pose;
};
