#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/visbase/VisStereoMode.h"
#include "rendering/stereo/QoStereoSide.h"
#include "rendering/stereo/projection/QoVPClipping.h"
#include "rendering/stereo/projection/QoVPScreenGeometry.h"

#include <array>

/// Turns what the holographic remoting engine says of each eye into an eye and a screen, in millimetres. The screen is
/// the cut through the eye's frustum ten metres ahead. Without an engine or valid eye data the answers are empty or 0.
namespace QoHoloVisuHelpers {

/// @param iC column-major
KryMathTransformation qoHoloMatrixToTransformation(const std::array<double, 16>& iC);

/// The right-handed pose, in metres, of the eye that has this view matrix.
KryMathTransformation qoHoloViewToPose(const std::array<double, 16>& iC);

/// The main side is turned like the left eye, and lies between the two.
QoOpt<KryMathTransformation> qoGetHoloEyePose(QoStereoSide iSide, const KryMathTransformation& iReference);

/// The screen's centre as seen from the eye: the eye's own position is not added.
QoOpt<KryMathPoint> qoGetHoloScreenCenter(QoStereoSide iSide, const KryMathTransformation& iReference);

QoOpt<KryMathTransformation> qoGetHoloScreenPose(QoStereoSide iSide, const KryMathTransformation& iReference);

/// @{
/// The main side's screen is as wide as the two others together.
QoVPExtent qoGetHoloExtent(QoStereoSide iSide);
QoVPResolution qoGetHoloResolution(QoStereoSide iSide);
/// @}

QoVPPixelSize qoGetHoloPixelSize(QoStereoSide iSide);
QoOpt<double> qoGetHoloEyeDistance();
QoVPClipping qoGetHoloClipping();
VisStereoMode qoGetHoloStereoMode();

} // namespace QoHoloVisuHelpers
