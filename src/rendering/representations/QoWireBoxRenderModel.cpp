/*
 * Forwards the box, its colour, pose and visibility to a render rep, which holds them, and keeps a
 * copy of the pose for the inside test.
 */
#include "rendering/representations/QoWireBoxRenderModel.h"

QoUnknownPtr<QoWireBoxRenderModel> QoWireBoxRenderModel::Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                QoRenderMode iMode, Kry3DRep* iRep,
                                                                QoRepLifecycle iLifecycle) {
    if (!QO_CHECK(iRenderTarget) || !QO_CHECK(iRep))
        return {};
    const QoUnknownPtr<QoWireBoxRenderRep> boxedRenderRep =
        QoWireBoxRenderRep::Create(iRenderTarget, iMode, iRep, iLifecycle);
    // No model exists without a render rep, which is why the methods use m_boxRep unchecked.
    if (!QO_CHECK(boxedRenderRep))
        return {};
    return qoAdopt(new QoWireBoxRenderModel(iRenderTarget, boxedRenderRep));
}

QoWireBoxRenderModel::QoWireBoxRenderModel(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                           QoUnknownPtr<QoWireBoxRenderRep> iBoxRep)
    : m_renderTarget(std::move(iRenderTarget)), m_boxRep(std::move(iBoxRep)) {}

void QoWireBoxRenderModel::Box(const QoBox& iBox) {
    m_boxRep->Box(iBox);
}

QoBox QoWireBoxRenderModel::Box() const {
    return m_boxRep->Box();
}

void QoWireBoxRenderModel::Color(unsigned char iRed, unsigned char iGreen, unsigned char iBlue, unsigned char iAlpha) {
    m_boxRep->Color({iRed, iGreen, iBlue, iAlpha});
}

void QoWireBoxRenderModel::Pose(const KryMathTransformation& iPose) {
    // Both poses must change together, or Inside would test another place than the one given to
    // the render rep.
    m_boxRep->Pose(iPose);
    m_pose = iPose;
}

void QoWireBoxRenderModel::Display(bool iShown) {
    m_boxRep->DisplayBox(iShown);
}

bool QoWireBoxRenderModel::Inside(const KryMathPoint& iPoint) const {
    const QoBox box = Box();
    // The inverse pose takes the point into the box's frame, where the faces lie along the axes.
    // With a pose shifted 10 along x and a box of size 4 centred on 0, x = 11 gives 1, which is
    // inside, and x = 12 gives 2, which is not.
    const KryMathVector offset = m_pose.Inverse() * iPoint - box.center;
    return std::abs(offset.x) < box.size.x / 2.0 && std::abs(offset.y) < box.size.y / 2.0 &&
           std::abs(offset.z) < box.size.z / 2.0;
}
