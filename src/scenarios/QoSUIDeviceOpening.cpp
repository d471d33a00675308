#include "scenarios/QoSUIDeviceOpening.h"

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kDeviceElement = "InputDevices/Device";

KryUnicodeString TextOf(const QoDictionary& iSettings, const char* iKey, const KryUnicodeString& iDefault = {}) {
    const KryUnicodeString text = iSettings.Find<KryUnicodeString>(iKey).value_or(KryUnicodeString());
    return text.IsEmpty() ? iDefault : text;
}

/// Where the device was looked for, as the configuration gives it.
KryUnicodeString AddressOf(const QoDeviceHandleConfiguration& iConfiguration) {
    const QoDictionary& settings = iConfiguration.Dictionary();
    if (iConfiguration.Type() != QoDeviceFamily::VRPN)
        return "the first one plugged in";
    return qoDescribeAddress(
        {.service = TextOf(settings, QoDeviceConfKey::SERVICE),
         .host = TextOf(settings, QoDeviceConfKey::HOST, QoVRPNRemoteServiceRequest::kLocalHost),
         .port = settings.Find<int>(QoDeviceConfKey::PORT).value_or(QoVRPNRemoteServiceRequest::kDefaultPort)});
}

/// The headsets of the other kinds that are plugged in, such as "an OpenVR one"; none when the device is no headset.
std::vector<KryUnicodeString> OtherHeadsetsPluggedIn(const KryUnicodeString& iFamily) {
    const KryUnicodeString headsets[] = {QoDeviceFamily::OPENVRDEVICE, QoDeviceFamily::OPENXRDEVICE,
                                         QoDeviceFamily::SENSICSZSIGHT};
    std::vector<KryUnicodeString> others;
    if (std::ranges::find(headsets, iFamily) == std::end(headsets))
        return others;
    for (const KryUnicodeString& family : headsets) {
        if (family != iFamily && !QoDeviceManager::GetInstance()->FindAll(family).empty())
            others.push_back((family.Utf8().starts_with('O') ? "an " : "a ") + family + " one");
    }
    return others;
}

/// What became of the device: where it was looked for and did not answer, or that none of its kind is plugged in, with
/// what is plugged in instead.
KryUnicodeString FateOf(const QoDeviceHandleConfiguration& iConfiguration) {
    const KryUnicodeString family = iConfiguration.Type();
    if (family == QoDeviceFamily::VRPN || !QoDeviceManager::GetInstance()->FindAll(family).empty())
        return "(" + AddressOf(iConfiguration) + ") did not answer";
    KryUnicodeString fate = "was not found: none is plugged in";
    const std::vector<KryUnicodeString> others = OtherHeadsetsPluggedIn(family);
    for (std::size_t index = 0; index < others.size(); ++index)
        fate += (index == 0 ? ", but " : " and ") + others[index];
    if (!others.empty())
        fate += others.size() == 1 ? " is" : " are";
    return fate;
}

/// Names a device that did not open, which the list of types alone does not tell apart. One that no device could
/// match has been reported as it was read. Only a set-up file has an address to correct, and aliases that the user
/// gave.
void RecordMissingDevice(const QoDeviceHandleConfiguration& iConfiguration, bool iDescribedInAFile,
                         QoSUIErrorHandler& ioErrors) {
    const auto configuration = QoDeviceHandleConfiguration::Create();
    configuration->Dictionary() = iConfiguration.Dictionary();
    if (QoMessageLog faults; !QoDeviceHandleFactory::NormalizeConfiguration(configuration, faults))
        return;
    const KryUnicodeString type = configuration->Type();
    if (!iDescribedInAFile) {
        // The alias is the set-up's own name for the device, which the application never gave.
        ioErrors.RecordError(QoSUIErrorKey::kBuiltInDeviceMissing, KryErrorType::Critical, 0, 2, type,
                             FateOf(*configuration));
        return;
    }
    const KryUnicodeString alias = TextOf(configuration->Dictionary(), QoDeviceConfKey::ALIAS, type);
    const KryUnicodeString where = iConfiguration.Where().IsEmpty() ? kDeviceElement : iConfiguration.Where();
    ioErrors.RecordError(QoSUIErrorKey::kDeviceMissing, KryErrorType::Critical, 0, 4, type, alias,
                         FateOf(*configuration), where);
}

} // namespace

HRESULT qoReadDeviceConfigurations(const QoSUIScenarioConfiguration& iConfiguration, QoSUIErrorHandler& ioErrors,
                                   QoDeviceHandleConfigurations& oConfigurations) {
    QoMessageLog log;
    const HRESULT result = iConfiguration.ConstructInputDeviceConfigurations(oConfigurations, log);
    for (const QoMessage& message : log.Messages()) {
        const KryUnicodeString entry =
            message.where.IsEmpty() ? kDeviceElement : kDeviceElement + (" at " + message.where);
        ioErrors.RecordError(QoSUIErrorKey::kInputDevices, KryErrorType::Critical, 1, 3, kDeviceElement, entry,
                             message.subject, message.reason);
    }
    return FAILED(result) && oConfigurations.empty() ? result : S_OK;
}

bool qoOpenDevices(const QoSUIScenarioConfiguration& iConfiguration,
                   const QoDeviceHandleConfigurations& iConfigurations, QoSUIErrorHandler& ioErrors,
                   QoDeviceHandles& oDevices) {
    oDevices.clear();
    KryUnicodeString requestedTypes;
    KryUnicodeString createdTypes;
    QoDeviceHandleConfigurations missing;
    const auto append = [](KryUnicodeString& ioTypes, const KryUnicodeString& iType) {
        ioTypes += ioTypes.IsEmpty() ? iType : " " + iType;
    };
    for (const auto& configuration : iConfigurations) {
        append(requestedTypes, configuration->Type());
        if (QoUnknownPtr<QoDeviceHandle> device = QoDeviceHandleFactory::CreateDeviceHandle(configuration)) {
            oDevices.push_back(std::move(device));
            append(createdTypes, configuration->Type());
        } else {
            missing.push_back(configuration);
        }
    }
    if (missing.empty())
        return true;

    ioErrors.RecordError(QoSUIErrorKey::kDevice, KryErrorType::Critical, 0, 2, requestedTypes,
                         oDevices.empty() ? "None" : createdTypes);
    const bool describedInAFile = qoCast<QoSUICaveScenarioConfiguration>(&iConfiguration) != nullptr;
    for (const auto& configuration : missing)
        RecordMissingDevice(*configuration, describedInAFile, ioErrors);
    return false;
}

KryUnicodeString qoDescribeAddress(const QoVRPNRemoteServiceRequest& iAddress) {
    return "service \"" + iAddress.service + "\" on " + iAddress.host + ", port " +
           KryUnicodeString::BuildFromNum(iAddress.port);
}
