#pragma once

#include "core/QoPointerRay.h"
#include "platform/scenekit/Kry3DBagRep.h"

class QoPointerRep;

/// The laser of a selection: a beam from the aim along a fixed direction. It is never picked, and takes no room in the
/// bounds of the scene.
class QoSelectRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoSelectRep, Kry3DFinalBagRep)

public:
    /// Of a beam that ends on nothing.
    static constexpr float kDefaultLength = 5000.0F;

    /// A hidden laser.
    /// @param iDirection in the aim's frame
    static KryRepOwner<QoSelectRep> Create(const KryMathVector& iDirection);

    void Show();
    void Hide();

    void SetPose(const KryMathTransformation& iSceneFromAim);
    /// Gives the beam another direction in the aim's frame. It keeps its length, which may be the way to a hit.
    void SetDirection(const KryMathVector& iDirection);
    /// Makes the beam iScale times as long as the points are apart. Its direction stays.
    void SetFromTo(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iHighlighted, double iScale);
    /// Gives the beam its default length and its normal colour again.
    void Update();

    /// Where the beam starts and ends; the zero record while it is hidden.
    QoPointerInfo Pointer() const;

    /// Keeps the rep unbounded, and the bounds above it valid, however the beam moves.
    void SetInvalid() override;

private:
    explicit QoSelectRep(const KryMathVector& iDirection);

    KryRepOwner<Kry3DFinalBagRep> m_posedBag; ///< a child only while the laser is shown
    QoPointerRep* m_beam;                     ///< lives in that bag
    bool m_shown = false;
};
