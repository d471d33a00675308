#pragma once

#include "rendering/stereo/projection/QoVPScreenSensor.h"

class Kry3DViewpoint;
class QoSUIHead;
class QoSUIScreen;

/// What the stereo updaters need to know of viewpoints, heads and screens. A null argument is a failed check.
namespace QoStereoscopyHelpers {

/// Gives a viewpoint that has none yet its left and right viewpoints, as copies that belong to no viewer.
void CreateStereoViewpoints(Kry3DViewpoint* ipViewpoint);

/// The viewpoint itself for the main side, else its stereo viewpoint of that side, or null.
QoUnknownPtr<Kry3DViewpoint> GetRoleViewpoint(Kry3DViewpoint* ipViewpoint, QoStereoSide iRole);

/// From the head to an eye: the translation of the eye's own matrix, or half the pupillary distance when it has none.
KryMathTransformation GetEyeOffset(const QoUnknownPtr<QoSUIHead>& iHead, QoStereoSide iSide);

QoVPClipping GetScreenClipping(const QoSUIScreen* iScreen);
QoVPExtent GetScreenExtent(const QoSUIScreen* iScreen);
QoVPResolution GetScreenResolution(const QoSUIScreen* iScreen);
QoVPScreenProperties GetScreenProperties(const QoSUIScreen* iScreen);
QoVPPixelSize GetPixelSize(const QoSUIScreen* iScreen);

} // namespace QoStereoscopyHelpers
