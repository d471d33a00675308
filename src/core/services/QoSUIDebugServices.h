#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/syskit/KryUnicodeString.h"

class Kry3DViewpoint;
class KryPathElement;

/// Aids for diagnosis, to be called from a debugger or from temporary code.
class QoSUIDebugServices {
public:
    QoSUIDebugServices() = delete;

    /// The class names along a path, each followed by those of its brothers.
    /// @param iTitle may be null
    static KryUnicodeString DumpPathElement(const KryPathElement& iPath, const char* iTitle);

    /// @{
    /// Prints on the standard output.
    static void DumpTransfo(const KryUnicodeString& iTitle, const KryMathTransformation& iTransfo);
    static void DumpViewpoint(const KryUnicodeString& iTitle, Kry3DViewpoint* iViewpoint);
    /// @}

    /// @param iAngle half the vertical angle, in degrees
    static void ForceVP(Kry3DViewpoint* iViewpoint, const KryMathPoint& iOrigin, const KryMathVector& iSight,
                        const KryMathVector& iUp, double iAngle, double iFocus);
};
