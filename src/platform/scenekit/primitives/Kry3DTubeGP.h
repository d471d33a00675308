#pragma once

#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

/// A surface through rings of vertices about a line of centres, closed at both ends.
class Kry3DTubeGP : public KryGraphicPrimitive {
    KRY_DECLARE_CLASS(Kry3DTubeGP, KryGraphicPrimitive)

public:
    const std::vector<KryMathPoint>& GetCenters() const { return m_centers; }
    /// The mesh begins with the rings, of this many vertices each.
    int GetSideCount() const { return m_sideCount; }

protected:
    Kry3DTubeGP(std::vector<KryMathPoint> iCenters, const std::vector<KryMathPoint>& iRingVertices, int iSideCount,
                const KryMathVector& iStartDirection, const KryMathVector& iEndDirection);

private:
    std::vector<KryMathPoint> m_centers;
    int m_sideCount;
};

class Kry3DCylinderGP final : public Kry3DTubeGP {
    KRY_DECLARE_CLASS(Kry3DCylinderGP, Kry3DTubeGP)

public:
    /// @param iAxis from the centre of the base to that of the top; zero gives a cylinder without surface
    /// @param iSag how far the facets may depart from the true surface; 0 gives the finest
    static QoUnknownPtr<Kry3DCylinderGP> Create(const KryMathPoint& iBase, const KryMathVector& iAxis, double iRadius,
                                                double iSag = 0.0);

private:
    Kry3DCylinderGP(const KryMathPoint& iBase, const KryMathVector& iAxis, double iRadius, int iSideCount);
};

class Kry3DCurvedPipeGP final : public Kry3DTubeGP {
    KRY_DECLARE_CLASS(Kry3DCurvedPipeGP, Kry3DTubeGP)

public:
    /// Null for fewer than two centres or three sides, or without one ring for each centre.
    /// @param iStartDirection, iEndDirection point out of the two ends
    static QoUnknownPtr<Kry3DCurvedPipeGP> Create(std::vector<KryMathPoint> iCenters,
                                                  const std::vector<KryMathPoint>& iRingVertices, int iSideCount,
                                                  const KryMathVector& iStartDirection,
                                                  const KryMathVector& iEndDirection);

private:
    Kry3DCurvedPipeGP(std::vector<KryMathPoint> iCenters, const std::vector<KryMathPoint>& iRingVertices,
                      int iSideCount, const KryMathVector& iStartDirection, const KryMathVector& iEndDirection)
        : Kry3DTubeGP(std::move(iCenters), iRingVertices, iSideCount, iStartDirection, iEndDirection) {}
};
