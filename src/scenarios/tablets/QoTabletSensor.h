#pragma once

#include "platform/ifacekit/QoIMotionDevice.h"
#include "platform/objkit/QoOpt.h"
#include "scenarios/QoSUIDeviceWatch.h"

/// This machine's motion sensor, as the tablets open it when nothing else is asked for.
/// @param iName in the user's words, as a sentence starts: "The tablet's motion sensor"
/// @param iMoved what stands still without it: "the view"
QoSUIBuiltInDevice qoLocalMotionSensor(const KryUnicodeString& iName, const KryUnicodeString& iMoved);

/// The sensor's orientation in the room, or none while it gives none: before its first sample, and while it is
/// unplugged, when its handle would answer the identity as if the tablet had been turned back.
QoOpt<KryMathTransformation> qoSensorOrientation(const QoIMotionDevice_var& iSensor);
