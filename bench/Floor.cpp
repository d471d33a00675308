/*
 * Builds the projection and view matrices of an eye that looks through a rectangular screen. The
 * screen's edges give three perpendicular axes, the eye's distance from the screen's plane scales
 * the screen down to the near plane, and both matrices follow from these values.
 */
#include "Floor.h"

EyeMatrices OffAxisMatrices(const ScreenCorners& iScreen, const KryMathPoint& iEye, double iNear, double iFar) {
    const KryMathVector x = (iScreen.lowerRight - iScreen.lowerLeft).Normalized();
    const KryMathVector y = (iScreen.upperLeft - iScreen.lowerLeft).Normalized();
    const KryMathVector z = x.Cross(y).Normalized();

    // Similar triangles: the eye must be on the side that z points to, since in the screen's plane
    // the distance is 0. With iNear 100, an eye at (120, 1700, 80) and a wall at z -1500 this is
    // 100 / 1580, which puts a left edge at x -1500 at -102.5.
    const double toNearPlane = iNear / (iEye - iScreen.lowerLeft).Dot(z);
    const double left = (iScreen.lowerLeft - iEye).Dot(x) * toNearPlane;
    const double right = (iScreen.lowerRight - iEye).Dot(x) * toNearPlane;
    const double bottom = (iScreen.lowerLeft - iEye).Dot(y) * toNearPlane;
    const double top = (iScreen.upperLeft - iEye).Dot(y) * toNearPlane;

    const double width = right - left;
    const double height = top - bottom;
    const double depth = iFar - iNear;
    const KryMathVector eye = iEye.AsVector();
    // clang-format off
    return {.projection = {2 * iNear / width,      0,                       0,                         0,
                           0,                      2 * iNear / height,      0,                         0,
                           (right + left) / width, (top + bottom) / height, -(iFar + iNear) / depth,   -1,
                           0,                      0,                       -2 * iFar * iNear / depth, 0},
            .view = {x.x,         y.x,         z.x,         0,
                     x.y,         y.y,         z.y,         0,
                     x.z,         y.z,         z.z,         0,
                     -x.Dot(eye), -y.Dot(eye), -z.Dot(eye), 1}};
    // clang-format on
}
