#pragma once

#include "core/QoSUICollections.h"
#include "platform/objkit/QoOpt.h"

class QoAvatarRenderModel;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

// The hook by which a developer adds behaviours of the test-utility library to a headset's scenario.

inline constexpr const char* kDebugLibrary = "Testkit";
inline constexpr const char* kDebugBehavioursFunction = "qoHMDDebugBehaviours_Create";

/// The type of that function. It answers a new list, which the caller deletes, or null.
using QoDebugBehavioursFunction = QoSUIBehaviours* (*)(const KryListValKryUnicodeString& iNames,
                                                       const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                       const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                                       const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                       const QoDeviceHandles& iDevices);

/// The comma-separated words of an environment variable. No value when it is unset, blank or malformed.
QoOpt<KryListValKryUnicodeString> qoGetEnvList(const char* iVariable);

/// The names in QO_HMD_DEBUG_BEHAVIOURS, which is read once per process.
const KryListValKryUnicodeString& qoDebugBehaviourNames();

/// The library's behaviours for those names. Empty, without a report, when there is no name or no library.
QoSUIBehaviours qoCreateDebugBehaviours(const KryListValKryUnicodeString& iNames,
                                        const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                        const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                        const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                        const QoDeviceHandles& iDevices);

/// Those of a multipipe scenario: the named ones, and the drawn hands when QO_OPENVR_HANDTRACKING is set.
QoSUIBehaviours qoCreateHMDDebugBehaviours(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                           const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                           const QoDeviceHandles& iDevices);
