#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/objkit/Result.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/KryRepOwner.h"

#include <memory>

class KryGraphicMaterial;
class KryVuzViewer;

/// A textured box of five faces in a viewer's scene, for as long as this object lives. The sixth face is open: it is
/// centred on the origin of the box's frame, in its XY plane, and the box reaches back from it along -Z.
class QoBoxRepresentation final {
public:
    enum Activation { BOX_ENABLED = 0, BOX_DISABLED = 1 };

    /// The box starts shown. Null without a viewer.
    /// @param iSizeU, iSizeV, iSizeW its width, height and depth in its own frame
    static std::unique_ptr<QoBoxRepresentation> Create(KryVuzViewer* iVuzViewer,
                                                       const KryMathTransformation& iSceneFromBox, float iSizeU,
                                                       float iSizeV, float iSizeW);
    QoBoxRepresentation(const QoBoxRepresentation&) = delete;
    ~QoBoxRepresentation();

    /// Moves the box and asks for a redraw.
    HRESULT UpdateBoxTransfo(const KryMathTransformation& iSceneFromBox);
    HRESULT ToggleBoxActivation(Activation iState);
    /// Lets picks pass through the box.
    void MakeUnpickable();

    /// The distances, in the scene, from an eye to the planes of the open face and of the back.
    HRESULT GetMinMaxDistancesFromRef(const KryMathTransformation& iVirtualEyeTransfo, double& oNearMax,
                                      double& oFarMin) const;

private:
    QoBoxRepresentation(KryRepOwner<Kry3DBagRep> iBagRep, QoUnknownPtr<KryGraphicMaterial> iMaterial,
                        KryVuzViewer* iVuzViewer, double iSizeW, const KryMathTransformation& iSceneFromBox);

    KryRepOwner<Kry3DBagRep> m_BagRep;           ///< null once an application has destroyed it with its scene
    QoUnknownPtr<KryGraphicMaterial> m_Material; ///< null when the texture is not installed
    QoWeakPtr<KryVuzViewer> m_viewer;
    double m_SizeW;
    Activation m_activation = BOX_ENABLED;
    KryMathTransformation m_sceneFromBox;
};

/// How far a point is from the XY plane of a frame, on either side. 0 when the frame has collapsed.
double qoDistanceToFramePlane(const KryMathPoint& iPoint, const KryMathTransformation& iFrame);
