/*
 * Takes the centre to the scene through its element's current pose, or the caller's default frame.
 */
#include "navmodel/QoSUIMotionCenter.h"

#include "core/entities/QoSUIPositionedElement.h"

KryMathPoint QoSUIMotionCenter::CenterInScene(const KryMathTransformation& iSceneFromDefault) const {
    return (m_centerElement ? m_centerElement->GetVirtualGlobalMatrix() : iSceneFromDefault) * m_center;
}
