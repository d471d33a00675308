#pragma once

#include "platform/scenekit/Kry3DBoundingSphere.h"

using QoSphere = Kry3DBoundingSphere;
