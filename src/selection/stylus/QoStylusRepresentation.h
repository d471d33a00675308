#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/objkit/Result.h"
#include "platform/scenekit/KryRepOwner.h"

#include <memory>

class KryVuzViewer;
class QoBoxRepresentation;
class QoStylusBeamRep;

/// Draws a stylus in a viewer, which it holds weakly: a cube at its pose, a smaller one at its tip, and its beam. A
/// stylus points along its -Z; its poses are in the scene.
class QoStylusRepresentation {
public:
    /// The beam has no shape until the first Update.
    /// @param iDiameter the side of the larger cube
    /// @param iLength from the pose to the tip
    static std::unique_ptr<QoStylusRepresentation> Create(KryVuzViewer* iViewer, const KryMathTransformation& iPose,
                                                          float iDiameter, float iLength);
    ~QoStylusRepresentation();

    /// @param iSnappingPoint where the beam ends; without one it is straight
    HRESULT Update(const KryMathTransformation& iTransfo, const QoOpt<KryMathPoint>& iSnappingPoint);

private:
    QoStylusRepresentation(KryVuzViewer& ioViewer, const KryMathTransformation& iPose, float iDiameter, float iLength);

    /// The pose of the tip.
    KryMathTransformation ExtentTransformation(const KryMathTransformation& iPose) const;
    HRESULT UpdateBeamRepresentation(const KryMathTransformation& iTransfo, const QoOpt<KryMathPoint>& iSnappingPoint);
    HRESULT DestroyBeamRepresentation();

    double m_Length;
    std::unique_ptr<QoBoxRepresentation> m_Base;
    std::unique_ptr<QoBoxRepresentation> m_Extent;
    QoWeakPtr<KryVuzViewer> m_VuzViewer;
    KryRepOwner<QoStylusBeamRep> m_Beam;
};
