/*
 * Builds three coloured cylinders that start at the origin, one along each axis, in a single
 * custom rep below the root, so that setting the root's matrix moves them together.
 */
#include "platform/devcore/render/QoTrihedralRenderRep.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"

namespace {

// Tying the radius to the length keeps the proportions at any size: axes 50 long get a radius of
// 50 * 0.04 = 2.
constexpr double kRadiusPerLength = 0.04;

constexpr std::pair<KryMathVector, KryColor> kAxes[] = {
    {kAxisX, {230, 50, 50}}, {kAxisY, {50, 200, 50}}, {kAxisZ, {60, 90, 240}}};

} // namespace

QoUnknownPtr<QoTrihedralRenderRep> QoTrihedralRenderRep::Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                QoRenderMode iMode, double iAxisLength) {
    if (!iRenderTarget)
        return {};
    return qoAdopt(new QoTrihedralRenderRep(iRenderTarget, iMode, iAxisLength));
}

QoTrihedralRenderRep::QoTrihedralRenderRep(const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoRenderMode iMode,
                                           double iAxisLength)
    : QoRenderRep(iRenderTarget, iMode) {
    Kry3DCustomRep* const axes = Kry3DCustomRep::CreateRep();
    for (const auto& [direction, color] : kAxes)
        axes->AddGP(Kry3DCylinderGP::Create({}, direction * iAxisLength, iAxisLength * kRadiusPerLength),
                    {.color = color});
    Root().AddChild(axes);
}
