#pragma once

#include "platform/msgkit/QoSessionSpecs.h"

/// The stream on which every site publishes its avatar.
inline constexpr const char* kAvatarStream = "AvatarEngine";
inline constexpr unsigned char kAvatarStreamVersion = 0;

/// The stream on which the leader publishes the poses of the turntable and the model.
inline constexpr const char* kTurntableStream = "ModelTurntable";
inline constexpr unsigned char kTurntableStreamVersion = 0;

/// For a site that shares its avatar.
const QoSessionSpecs& qoAvatarSessionSpecs();

/// For a site that also shares the model's turntable.
const QoSessionSpecs& qoAvatarTurntableSessionSpecs();
