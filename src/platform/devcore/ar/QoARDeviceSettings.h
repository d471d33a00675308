#pragma once

#include "platform/streamkit/KryBexPropertyKey.h"

/// The properties that the AR and image devices read in the settings block with which they are opened. Whoever writes
/// the block may hold more; the devices ignore those.
namespace QoARDeviceSettings {

/// The kind of source, one of those below, then its name.
inline constexpr KryBexPropertyKey<KryListOfKryUnicodeString> kImageSource{"ImageSource"};
/// Milliseconds for which each image of a directory is shown.
inline constexpr KryBexPropertyKey<double> kImageRefreshRate{"ImageRefreshRate"};
/// A camera that is not enabled gives no image.
inline constexpr KryBexPropertyKey<int> kVideoCameraEnableFlag{"VideoCameraEnableFlag"};
/// Above 0, the images are to be shown mirrored.
inline constexpr KryBexPropertyKey<int> kVideoMirrorFlag{"VideoMirrorFlag"};
/// See QoARDeviceConfiguration.
inline constexpr KryBexPropertyKey<KryUnicodeString> kCameraCalibrationParameters{"CameraCalibrationParameters"};
/// Other than 0 while the camera is being calibrated.
inline constexpr KryBexPropertyKey<int> kCameraCalibrationMode{"CameraCalibrationMode"};

/// @{
/// The kinds of image source.
/// A live camera, by its name, or by its number among the plugged cameras.
inline constexpr const char* kVideoCapture = "QoVideoCapture";
/// One image, by its path or by its name among the installation's textures.
inline constexpr const char* kImageFileCapture = "QoImageFileCapture";
/// The images of a directory, one after the other.
inline constexpr const char* kImageDirectoryCapture = "QoImageDirectoryCapture";
/// @}

} // namespace QoARDeviceSettings
