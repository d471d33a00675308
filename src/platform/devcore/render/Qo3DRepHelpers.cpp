/*
 * Turns the short names of meshes and pictures into installed files; both picture lookups share
 * FindPicture and differ in the folders they try.
 */
#include "platform/devcore/render/Qo3DRepHelpers.h"

#include "platform/scenekit/KryReadWvr.h"
#include "platform/syskit/KryPaths.h"

namespace {

// A name with a slash of either kind is refused before any lookup. In the folder icons, "play" and
// "play.png" both lead to resources/graphic/icons/play.png.
KryUnicodeString FindPicture(const KryUnicodeString& iFolder, const KryUnicodeString& iName) {
    if (iName.Contains("/") || iName.Contains("\\"))
        return {};
    const KryUnicodeString file = iName.Utf8().ends_with(".png") ? iName : iName + ".png";
    return KryFindInstalledFile("resources/graphic/" + iFolder + "/" + file);
}

} // namespace

Kry3DBagRep* Qo3DRepHelpers::qoCreate3DRepFromWVR(const KryUnicodeString& iFileName) {
    return KryReadWvr(KryFindInstalledFile("resources\\graphic\\wvrs\\" + iFileName));
}

KryUnicodeString Qo3DRepHelpers::qoTextureFile(const KryUnicodeString& iName) {
    // The order matters: the first folder with the picture wins, so a large icon hides a small one
    // of the same name.
    for (const char* folder : {"textures", "icons/large", "icons"}) {
        if (KryUnicodeString file = FindPicture(folder, iName); !file.IsEmpty())
            return file;
    }
    return {};
}

KryUnicodeString Qo3DRepHelpers::qoOverlayFile(const KryUnicodeString& iName) {
    return FindPicture("textures/overlays", iName);
}
