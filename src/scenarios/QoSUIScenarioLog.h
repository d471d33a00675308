#pragma once

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIScenarioConfiguration.h"

/// Writes the name of the configuration's file to the log, if it comes from one.
inline void qoLogConfigurationFile(const QoSUIScenarioConfiguration& iConfiguration, QoSUIErrorHandler& ioLog) {
    KryUnicodeString fileName;
    iConfiguration.GetSUIScenarioConfigurationFile(fileName);
    if (!fileName.IsEmpty())
        ioLog.PrintScenarioStepInLog("Selected configuration file : " + fileName);
}
