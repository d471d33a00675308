/*
 * Reaches the tablet's orientation functions in Orientkit by looking each one up by name at every
 * call, so a failed lookup is not remembered.
 */
#include "scenarios/tablets/QoDlgDeviceOrientation.h"

#include "platform/objkit/KryModeler.h"

namespace {

template <class Result>
Result CallOrientkit(const char* iFunctionName) {
    const auto function = reinterpret_cast<Result (*)()>(KryGetFunctionAddress("Orientkit", iFunctionName));
    // Result() is valid for void too, so one template serves both the query and the locks.
    return function ? function() : Result();
}

} // namespace

QoScreenOrientation QoDlgDeviceOrientation_GetOrientation() {
    return static_cast<QoScreenOrientation>(CallOrientkit<std::uint32_t>("QoDlgDeviceOrientation_GetOrientation"));
}

void QoDlgDeviceOrientation_LockOrientation() {
    CallOrientkit<void>("QoDlgDeviceOrientation_LockOrientation");
}

void QoDlgDeviceOrientation_UnlockOrientation() {
    CallOrientkit<void>("QoDlgDeviceOrientation_UnlockOrientation");
}
