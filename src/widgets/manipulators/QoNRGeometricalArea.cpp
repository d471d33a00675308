/*
 * Gives a manipulator a box in its own frame and answers pointer queries against it in the world.
 * The queries go through ScaledBoxInWorld(), which places the box and then stretches it, so the
 * stored box stays unscaled. Only SetBox() notifies the father; a new position or new factors take
 * effect silently at the next query.
 */
#include "widgets/manipulators/QoNRGeometricalArea.h"

#include "widgets/manipulators/QoTransformationHelpers.h"

HRESULT QoNRGeometricalArea::SetPosition(const KryMathTransformation& iWorldFromArea) {
    m_worldFromArea = iWorldFromArea;
    return S_OK;
}

HRESULT QoNRGeometricalArea::SetScaleFactors(double iX, double iY, double iZ) {
    // Phrased positively so that NaN is refused too; on refusal the old factors remain.
    const bool arePositive = iX > 0.0 && iY > 0.0 && iZ > 0.0;
    if (!arePositive)
        return E_FAIL;
    m_scaleFactors = {iX, iY, iZ};
    return S_OK;
}

double QoNRGeometricalArea::Distance(const KryMathTransformation& iPointer) const {
    return ScaledBoxInWorld().Distance(KryMathPoint(qoTranslationOf(iPointer)));
}

double QoNRGeometricalArea::SelectionDistance(const KryMathTransformation& iPointer) const {
    return Distance(iPointer);
}

double QoNRGeometricalArea::HitTest(const KryMathTransformation& iPointer) const {
    return ScaledBoxInWorld().Contains(KryMathPoint(qoTranslationOf(iPointer))) ? kHit : kMiss;
}

HRESULT QoNRGeometricalArea::SetBox(const QoNRBox& iBox) {
    // Equality has a tolerance, so a tiny change is neither stored nor announced.
    if (m_box == iBox)
        return S_FALSE;
    // Stored before the notification, so that a receiver reads the new box.
    m_box = iBox;
    SendNotification(GetFather(), GetGeomAreaUpdatedNotif());
    return S_OK;
}

QoNRBox QoNRGeometricalArea::ToWorld(const QoNRBox& iBox) const {
    QoNRBox inWorld = iBox;
    inWorld.Transform(m_worldFromArea);
    return inWorld;
}

QoGeomAreaUpdatedNotif* QoNRGeometricalArea::GetGeomAreaUpdatedNotif() {
    if (!m_updatedNotification)
        m_updatedNotification = qoMake<QoGeomAreaUpdatedNotif>();
    return m_updatedNotification.Get();
}

QoNRBox QoNRGeometricalArea::ScaledBoxInWorld() const {
    QoNRBox box = BoxInWorld();
    // Scaling follows the box's own edges, whatever its rotation in the world.
    box.Scale(m_scaleFactors.x, m_scaleFactors.y, m_scaleFactors.z);
    return box;
}
