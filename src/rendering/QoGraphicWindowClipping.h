#pragma once

#include "platform/mathcore/KryMathTransformation.h"

#include <vector>

class KryGraphicWindow;

/// The clipping planes of a graphic window, in double precision. Equality is exact.
class QoGraphicWindowClipping {
public:
    explicit QoGraphicWindowClipping(const KryGraphicWindow* iGW);

    /// The normals are not normalised again.
    [[nodiscard]] QoGraphicWindowClipping Transformed(const KryMathTransformation& iTransformation) const;

    /// Replaces the window's planes.
    void Apply(KryGraphicWindow* iGW) const;

    bool operator==(const QoGraphicWindowClipping&) const = default;

private:
    struct Plane {
        KryMathPoint point;
        KryMathVector normal;

        bool operator==(const Plane&) const = default;
    };

    int m_mode = 0;
    std::vector<Plane> m_planes;
};
