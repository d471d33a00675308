/*
 * Reads the image source and its options from the settings block at each call, with a default in
 * place of a missing property. Type and name both come from TypeAndName, which checks the shape of
 * the source list for them.
 */
#include "platform/devcore/ar/QoImageDeviceConfiguration.h"

#include "platform/devcore/ar/QoARDeviceSettings.h"
#include "platform/runcore/QoSysTools.h"

using namespace QoARDeviceSettings;

KryListOfKryUnicodeString QoImageDeviceConfiguration::TypeAndName() const {
    const QoOpt<KryListOfKryUnicodeString> source = kImageSource.Read(m_settings);
    // A list of any other length becomes two empty strings, so that positions 1 and 2, which the
    // callers index unchecked, exist.
    return source && source->Size() == 2 ? *source : KryListOfKryUnicodeString{"", ""};
}

KryUnicodeString QoImageDeviceConfiguration::GetImageSourceType() const {
    return TypeAndName()[1];
}

KryUnicodeString QoImageDeviceConfiguration::GetImageSourceName() const {
    return TypeAndName()[2];
}

HRESULT QoImageDeviceConfiguration::GetImageFiles(KryListOfKryUnicodeString& oFiles) const {
    return QoSysTools::GetFilesFromPath(GetImageSourceName(), ";", {"jpg", "png", "bmp"}, oFiles);
}

double QoImageDeviceConfiguration::GetImageRefreshRate() const {
    return kImageRefreshRate.Read(m_settings).value_or(0.0);
}

bool QoImageDeviceConfiguration::IsCameraEnabled() const {
    // A camera has to be enabled explicitly: a missing, zero or negative flag leaves it off.
    return kVideoCameraEnableFlag.Read(m_settings).value_or(0) > 0;
}

bool QoImageDeviceConfiguration::IsMirrored() const {
    return kVideoMirrorFlag.Read(m_settings).value_or(0) > 0;
}
