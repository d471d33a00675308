#pragma once

class QoSUIScenarioConfiguration;
struct QoSUIScenarioMultipipeParams;

/// Overwrites the nine parameters that follow from a configuration's rendering options. An option that the
/// configuration says nothing about counts as false.
void qoReadRenderingParams(const QoSUIScenarioConfiguration& iConfiguration, QoSUIScenarioMultipipeParams& ioParams);
