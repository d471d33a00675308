/*
 * Converts between a viewpoint's eye, sight and up and a pose whose third column points backwards,
 * and levels such a pose about a given axis.
 */
#include "platform/devcore/render/QoViewpointServices.h"

#include "platform/visbase/Kry3DViewpoint.h"

KryMathTransformation QoViewpointServices::GetVPPose(const Kry3DViewpoint* iViewpoint) {
    return iViewpoint ? iViewpoint->GetPose() : KryMathTransformation();
}

void QoViewpointServices::SetVPPose(Kry3DViewpoint* ioViewpoint, const KryMathTransformation& iPose) {
    if (ioViewpoint)
        ioViewpoint->Set(iPose.GetOrigin(), -iPose.GetColumn(2), iPose.GetColumn(1));
}

void QoViewpointServices::PutVPUp(const KryMathVector& iAxis, KryMathTransformation& ioPose) {
    if (iAxis.SquareNorm() == 0.0)
        return;
    const KryMathVector up = iAxis.Normalized();
    // A view straight up or down has its heading only in its right axis.
    const KryMathVector& oldBack = ioPose.GetColumn(2);
    // In the parallel case, right cross up gives back: with right on X and up on Y, back becomes
    // Z, so a view straight down ends up looking along -Z.
    const KryMathVector back =
        (oldBack.IsParallel(up) ? ioPose.GetColumn(0).Cross(up) : oldBack.Across(up)).Normalized();
    ioPose.SetMatrix({up.Cross(back), up, back});
}
