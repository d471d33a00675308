/*
 * Lets behaviours ask which navigation mode holds a class of transform and whether a mapped device
 * component was found. The mode search tests each mode with the single-mode lookup, while the
 * analog and button checks share one helper and differ only in the function that reports a
 * failure.
 */
#include "navigation/QoNavigationLookup.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "navmodel/QoSUINavigationMode.h"

#include <algorithm>

namespace {

using MappingReport = void (*)(const KryUnicodeString&, const KryUnicodeString&, int);

// The two tests are independent: a component with neither a device nor a valid id is reported
// twice, once for each reason.
bool CheckMapped(const QoDeviceComponent& iComponent, const KryUnicodeString& iQualComponentName,
                 const KryUnicodeString& iBehaviourName, MappingReport iReport) {
    if (!iComponent.device)
        iReport(iBehaviourName, iQualComponentName, QoSUIBehaviourHelpers::kUnknownDevice);
    if (iComponent.id == QoAtomicID_INVALID)
        iReport(iBehaviourName, iQualComponentName, QoSUIBehaviourHelpers::kUnknownComponent);
    return static_cast<bool>(iComponent);
}

} // namespace

bool qoHoldsTransform(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const char* iTransformClass) {
    // The search stops at the first match. A null transform counts as no match, and so does a null
    // mode.
    return QO_CHECK(iNavMode.Get()) && std::ranges::any_of(iNavMode->GetTransforms(), [&](const auto& iEntry) {
        return QO_CHECK_AS(iEntry.second, "Broken configuration") && iEntry.second->IsAKindOf(iTransformClass);
    });
}

QoUnknownPtr<QoSUINavigationMode> qoLastModeHolding(const QoSUINavigationModes& iNavModes,
                                                    const char* iTransformClass) {
    QoUnknownPtr<QoSUINavigationMode> last;
    // Runs through to the end, as a later match replaces an earlier one: matches at "Fly" and
    // "Walk" give "Walk".
    for (const auto& [name, mode] : iNavModes) {
        if (qoHoldsTransform(mode, iTransformClass))
            last = mode;
    }
    return last;
}

bool qoCheckMappedAnalog(const QoDeviceComponent& iAnalog, const KryUnicodeString& iQualComponentName,
                         const KryUnicodeString& iBehaviourName) {
    return CheckMapped(iAnalog, iQualComponentName, iBehaviourName, &QoSUIBehaviourHelpers::ReportInvalidAnalogMapping);
}

bool qoCheckMappedButton(const QoDeviceComponent& iButton, const KryUnicodeString& iQualComponentName,
                         const KryUnicodeString& iBehaviourName) {
    return CheckMapped(iButton, iQualComponentName, iBehaviourName, &QoSUIBehaviourHelpers::ReportInvalidButtonMapping);
}
