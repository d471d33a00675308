#pragma once

#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/syskit/KryUnicodeString.h"

namespace Qo3DRepHelpers {

/// From the bag's frame to its parents'; the identity for null and for a bag without a matrix.
inline KryMathTransformation qoPose(const Kry3DBagRep* iBag) {
    return iBag ? iBag->GetPose() : KryMathTransformation();
}

/// Ignores null.
inline void qoPose(Kry3DBagRep* ioBag, const KryMathTransformation& iParentFromBag) {
    if (ioBag)
        ioBag->SetMatrix(iParentFromBag);
}

/// A mesh of the installation's folder resources/graphic/wvrs, which the caller owns; null when it cannot be read.
Kry3DBagRep* qoCreate3DRepFromWVR(const KryUnicodeString& iFileName);

/// The installed picture `<name>.png` of resources/graphic/textures, or else of the icon folders beside it.
/// Empty when there is none. A name comes from a set-up file: it may carry the extension already, and cannot lead into
/// another folder.
KryUnicodeString qoTextureFile(const KryUnicodeString& iName);

/// Likewise, in resources/graphic/textures/overlays.
KryUnicodeString qoOverlayFile(const KryUnicodeString& iName);

} // namespace Qo3DRepHelpers
