/*
 * Takes a snapshot of a window's clipping mode and planes, which can be transformed as a copy and
 * written back to a window.
 */
#include "rendering/QoGraphicWindowClipping.h"

#include "platform/visbase/KryGraphicWindow.h"

QoGraphicWindowClipping::QoGraphicWindowClipping(const KryGraphicWindow* iGW) {
    // A null window leaves mode 0 and no planes.
    if (!QO_CHECK(iGW))
        return;
    m_mode = iGW->GetClippingMode();
    for (const VisClippingPlane& plane : iGW->GetClippingPlanes())
        m_planes.push_back({plane.point, plane.normal});
}

QoGraphicWindowClipping QoGraphicWindowClipping::Transformed(const KryMathTransformation& iTransformation) const {
    QoGraphicWindowClipping transformed = *this;
    for (Plane& plane : transformed.m_planes)
        plane = {iTransformation * plane.point, iTransformation * plane.normal};
    return transformed;
}

void QoGraphicWindowClipping::Apply(KryGraphicWindow* iGW) const {
    if (!QO_CHECK(iGW))
        return;
    std::vector<VisClippingPlane> planes;
    // Narrowed to single precision here, so planes read back may differ slightly from the
    // snapshot.
    for (const Plane& plane : m_planes)
        planes.push_back({KryMathPointf(plane.point), KryMathVectorf(plane.normal)});
    // Cleared first, so the old planes do not remain beside the new ones.
    iGW->RemoveClippingPlane();
    iGW->AddClippingPlane(planes, m_mode);
}
