#pragma once

#include "platform/mathcore/QoMathPointer.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"

class Kry3DRep;
class KryPickPathList;

/// Somewhere to show reps, and to pick among what is shown there. Rays run along minus their axis.
class QoRenderTarget : public QoRefCounted {
public:
    virtual void AddRep(Kry3DRep* iRep) = 0;
    /// Never destroys the rep.
    virtual void RemoveRep(Kry3DRep* iRep) = 0;

    /// The nearest hit: its point, its surface normal and the value 1.
    virtual QoOpt<QoMathPointer> Pick(const QoMathPointer& iRay) = 0;
    /// Appends every hit, nearest first.
    virtual void PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin, const KryMathVector& iAxis) = 0;
    /// Where the ray, after leaving its origin, meets the plane through (0, 0, iHeight); the hit has iNormal as given.
    virtual QoOpt<QoMathPointer> IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                                const KryMathVector& iNormal) = 0;
};
