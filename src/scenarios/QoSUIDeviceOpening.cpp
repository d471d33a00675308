#include "scenarios/QoSUIDeviceOpening.h"

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"

namespace {

constexpr const char* kDeviceElement = "InputDevices/Device";

} // namespace

HRESULT qoReadDeviceConfigurations(const QoSUIScenarioConfiguration& iConfiguration, QoSUIErrorHandler& ioErrors,
                                   QoDeviceHandleConfigurations& oConfigurations) {
    QoMessageLog log;
    const HRESULT result = iConfiguration.ConstructInputDeviceConfigurations(oConfigurations, log);
    for (const QoMessage& message : log.Messages()) {
        ioErrors.RecordError(QoSUIErrorKey::kInputDevices, KryErrorType::Critical, 1, 3, kDeviceElement, kDeviceElement,
                             message.subject, message.reason);
    }
    return FAILED(result) && oConfigurations.empty() ? result : S_OK;
}

bool qoOpenDevices(const QoDeviceHandleConfigurations& iConfigurations, QoSUIErrorHandler& ioErrors,
                   QoDeviceHandles& oDevices) {
    oDevices.clear();
    KryUnicodeString requestedTypes;
    KryUnicodeString createdTypes;
    for (const auto& configuration : iConfigurations) {
        const KryUnicodeString type = " " + configuration->Type();
        requestedTypes += type;
        if (QoUnknownPtr<QoDeviceHandle> device = QoDeviceHandleFactory::CreateDeviceHandle(configuration)) {
            oDevices.push_back(std::move(device));
            createdTypes += type;
        }
    }
    if (oDevices.size() == iConfigurations.size())
        return true;

    ioErrors.RecordError(QoSUIErrorKey::kDevice, KryErrorType::Critical, 0, 2, requestedTypes,
                         oDevices.empty() ? "None" : createdTypes);
    return false;
}
