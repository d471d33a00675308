#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// Levels a pose: turns it where it stands, by the smallest angle, until its second axis points along iUp. A pose
/// that is upside down turns over about its first axis. The scale and the translation stay as they are.
KryMathTransformation qoAlignSecondAxis(const KryMathTransformation& iPose, const KryMathVector& iUp);
