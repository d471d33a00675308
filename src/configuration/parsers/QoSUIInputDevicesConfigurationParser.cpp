#include "configuration/parsers/QoSUIInputDevicesConfigurationParser.h"

#include "configuration/parsers/QoSUILoadErrors.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDeviceHandleConfigurationConverter.h"

HRESULT QoSUIInputDevicesConfigurationParser::Parse(QoDeviceHandleConfigurations& ioConfigurations,
                                                    QoMessageLog& oLog) const {
    KryError::KryCleanLastError();
    KryIDOMElement_var section;
    if (const HRESULT result = LoadSection("InputDevices", section); FAILED(result)) {
        // The devices are the first thing that a set-up reads, so this is where a broken file shows.
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            qoRecordLoadError(result, *handler);
        return E_FAIL;
    }
    if (!section)
        return E_FAIL;
    QoDeviceHandleConfigurationConverter::ImportFromDOM(ioConfigurations, oLog, section, m_filename);
    return S_OK;
}
