#pragma once

#include "platform/scenekit/Kry3DCustomRep.h"

/// The beam of a laser: an unlit cylinder from the rep's origin along a fixed direction. Picks pass through it.
class QoPointerRep final : public Kry3DCustomRep {
    QO_DECLARE_CLASS(QoPointerRep, Kry3DCustomRep)

public:
    static constexpr KryColor kNormalColor{136, 189, 213};
    static constexpr KryColor kHighlightedColor{105, 172, 230};

    QoPointerRep(const KryMathVector& iDirection, float iLength, float iRadius);

    /// Of unit length.
    KryMathVector Direction() const { return m_direction; }
    /// Of the beam as it is shown.
    double Length() const { return m_builtLength; }

    /// Makes the beam iScale times as long as the points are apart. Its direction stays.
    void SetFromTo(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iHighlighted, double iScale);
    /// Turns the beam. It keeps its length and its colour.
    void SetDirection(const KryMathVector& iDirection);
    /// Undoes SetFromTo: the beam has its first length and the normal colour again.
    void Rebuild();

    void Draw(KryRepRender& ioRender) const override;

private:
    QoUnknownPtr<KryGraphicPrimitive> CreateCylinder(float iLength) const;
    void ReplaceCylinder(float iLength, const KryColor& iColor);

    KryMathDirectionf m_direction;
    float m_length;
    float m_radius;
    bool m_modified = false;
    float m_builtLength;
    KryColor m_builtColor = kNormalColor;
    QoUnknownPtr<KryGraphicPrimitive> m_cylinder;
};
