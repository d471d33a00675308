#pragma once

#include "platform/scenekit/KryRepOwner.h"

class Kry3DBagRep;
class Kry3DCustomRep;
class KryGraphicPrimitive;
class KryMathTransformation;
class KryVuzViewer;
struct QoCameraData;

/// The red ring that marks a camera's point of interest in the VR viewpoints. It leaves them when it is destroyed.
class QoPointOfInterestMarker {
public:
    QoPointOfInterestMarker();
    ~QoPointOfInterestMarker();

    /// Replaces the ring by that of this camera, facing the head.
    void UpdatePOI(const QoCameraData& iCamera, const KryMathTransformation& iSceneFromHead);

    /// @param iModelBag the ring is posed as this bag is now; may be null
    void Display(KryVuzViewer* iViewer, const Kry3DBagRep* iModelBag);
    void Remove(KryVuzViewer* iViewer);

private:
    KryRepOwner<Kry3DBagRep> m_POIBag;
    KryRepOwner<Kry3DCustomRep> _POIRep;
    const KryGraphicPrimitive* m_POIRing = nullptr; ///< held by _POIRep
};
