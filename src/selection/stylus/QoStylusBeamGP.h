#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

#include <vector>

/// The beam of a stylus: a tube that leaves the origin along a direction, and bends to the snapping point if there is
/// one. Setting a value only stores it; the tube is made when it is drawn.
class QoStylusBeamGP final : public KryDynamicGP {
    QO_DECLARE_CLASS(QoStylusBeamGP, KryDynamicGP)

public:
    void SetOrigin(const KryMathPointf& iOrigin) { m_origin = iOrigin; }
    void SetDirection(const KryMathDirectionf& iDirection) { m_direction = iDirection; }
    /// Of a beam that is not snapped.
    void SetLength(float iLength) { m_length = iLength; }
    /// From the origin to the curve's second control point: the longer it is, the later the beam bends.
    void SetControlLength(float iLength) { m_controlLength = iLength; }
    void SetStartRadius(float iRadius) { m_startRadius = iRadius; }
    void SetEndRadius(float iRadius) { m_endRadius = iRadius; }
    void SetSnappingPoint(const KryMathPointf& iPoint) { m_snappingPoint = iPoint; }
    void ClearSnappingPoint() { m_snappingPoint.reset(); }

    QoUnknownPtr<KryGraphicPrimitive> Generate() const override;

private:
    std::vector<KryMathPoint> Centers() const;
    double RadiusAt(const std::vector<KryMathPoint>& iCenters, std::size_t iIndex) const;

    float m_length = 0.0F;
    float m_controlLength = 0.0F;
    float m_startRadius = 0.0F;
    float m_endRadius = 0.0F;
    KryMathPointf m_origin;
    KryMathDirectionf m_direction{-kAxisZ};
    QoOpt<KryMathPointf> m_snappingPoint;
};
