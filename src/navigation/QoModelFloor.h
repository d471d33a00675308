#pragma once

class Kry3DViewpoint;

/// The lowest z of the bounding box of what the viewpoint shows.
double qoModelFloorHeight(const Kry3DViewpoint& iViewpoint);
