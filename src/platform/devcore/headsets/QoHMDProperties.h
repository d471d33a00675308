#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>

/// What QoDeviceHandle::InvokeFn can be asked. Only headsets answer, each key with the record of the same name.
enum class QoDeviceKey {
    HMDSystemProperties,
    HMDRenderingProperties,
    HMDRenderTarget,
    HMDPhysicalProperties,
    HMDDisplayGeometry,
};

enum class QoHMDDisplayKind : std::uint32_t { Opaque = 0, SeeThrough = 1 };

struct QoHMDSystemProperties {
    static constexpr const char* kTypeName = "QoHMDSystemProperties";

    QoHMDDisplayKind displayKind = QoHMDDisplayKind::Opaque;
    KryUnicodeString modelName;
    KryUnicodeString trackingSystemName;
};

/// How the two eyes' pictures reach the headset.
enum QoHMDStereoMode : std::uint32_t {
    QO_SIDEBYSIDE = 0,
    QO_SIDEBYSIDE_COMPOSITOR = 1,
    QO_SIDEBYSIDE_RENDERTARGET = 2,
    QO_SIDEBYSIDE_TIMEWARP_COMPOSITOR = 3,
};

enum QoHMDClippingMode : std::uint32_t {
    QO_CLIPPING_AUTOMATIC = 0,
    QO_CLIPPING_FIXED_NEAR = 1,
    QO_CLIPPING_FIXED_FAR = 2,
    QO_CLIPPING_FIXED_NEAR_FAR = 3,
    /// The planes follow the scene, but always enclose the two distances.
    QO_CLIPPING_MINIMUM_NEAR_FAR = 4,
};

/// Millimetres.
struct QoHMDClipping {
    QoHMDClippingMode clippingMode = QO_CLIPPING_AUTOMATIC;
    float nearDistance = 0.0F;
    float farDistance = 0.0F;
};

struct QoHMDRenderingProperties {
    static constexpr const char* kTypeName = "QoHMDRenderingProperties";

    QoHMDStereoMode stereoMode = QO_SIDEBYSIDE;
    QoHMDClipping clipping;
};

/// The size, in pixels, at which the headset wants its pictures drawn.
struct QoHMDRenderTarget {
    static constexpr const char* kTypeName = "QoHMDRenderTarget";

    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The tangents of the four half-angles of an eye's field of view, all positive.
struct QoHMDFieldOfView {
    float up = 0.0F;
    float down = 0.0F;
    float left = 0.0F;
    float right = 0.0F;
};

/// Millimetres; the eyes' poses are relative to the point between them.
struct QoHMDPhysicalProperties {
    static constexpr const char* kTypeName = "QoHMDPhysicalProperties";

    double pupillaryDistance = 0.0;
    QoHMDFieldOfView leftFov;
    QoHMDFieldOfView rightFov;
    KryMathTransformation leftEye;
    KryMathTransformation rightEye;
    bool hasEyeTransformations = false;
};

/// Where the headset's display lies on the desktop, in pixels.
struct QoDisplayGeometry {
    static constexpr const char* kTypeName = "QoDisplayGeometry";

    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
