#pragma once

#include "platform/visbase/VisRenderer.h"

#include <memory>

class KryRep;
class KryVuzViewer;

/// What the first display would show now. The benchmarks look at it, outside their timing, to see that they did their
/// work.
class Sight final : private VisRenderer {
public:
    explicit Sight(KryVuzViewer& ioViewer);

    /// The left eye, in the scene.
    const KryMathPoint& Eye() const { return m_eye; }
    /// What the renderer asks for that eye's matrices; null when the display has none.
    const std::shared_ptr<QoVPMatrixAlgo>& MatrixAlgo() const { return m_matrixAlgo; }
    /// Whether some shown rep has its origin at that point of the scene.
    bool ShowsSomethingAt(const KryMathPoint& iPoint) const;

private:
    void Render(const VisView& iView) override;
    void NoteOrigins(const KryRep& iRep, const KryMathTransformation& iSceneFromParent);

    KryMathPoint m_eye;
    std::shared_ptr<QoVPMatrixAlgo> m_matrixAlgo;
    std::vector<KryMathPoint> m_origins;
};
