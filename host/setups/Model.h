#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/visbase/KryVuz3DViewer.h"

// What the host has in place of a design application's documents. The scene is Z-up, in millimetres.

/// An empty desktop viewer, whose camera stands at eye level on the -Y side and looks at where the rover will be.
KryViewerOwner CreateViewer();

/// Turns the camera from there to that point.
void AimCamera(KryVuzViewer& ioViewer, const KryMathPoint& iEye, const KryMathPoint& iTarget);

/// A six-wheeled rover, 2400 long, whose wheels stand about the origin of its pose.
void AddRover(KryVuzViewer& ioViewer, const KryMathTransformation& iSceneFromRover = {});

/// An open hall about the origin: a tiled floor at height 0, with long straight rails and beams.
void AddHall(KryVuzViewer& ioViewer);
