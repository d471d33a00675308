/*
 * Asks the configuration for its rendering options as nine local flags, then overwrites the
 * matching parameters with them. Options that switch something off or hide it are negated on the
 * way, since the parameters say what is on.
 */
#include "configuration/QoSUIRenderingParams.h"

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "core/QoSUIScenarioConfiguration.h"

void qoReadRenderingParams(const QoSUIScenarioConfiguration& iConfiguration, QoSUIScenarioMultipipeParams& ioParams) {
    // These starting values, not the defaults in ioParams, stand for an option left unsaid:
    // mirrorWindow then goes from false to true, and asynchronousRendering from true to false.
    bool masterRenderingOff = false;
    bool mirrorWindowOff = false;
    bool prehighlightOff = false;
    bool highlightOff = false;
    bool groundLockOn = false;
    bool asynchronousRenderingOn = false;
    bool controllersHidden = false;
    bool genericTrackersHidden = false;
    bool analogFeedbackShown = false;
    iConfiguration.ConstructRenderingOptions(masterRenderingOff, mirrorWindowOff, prehighlightOff, highlightOff,
                                             groundLockOn, asynchronousRenderingOn, controllersHidden,
                                             genericTrackersHidden, analogFeedbackShown);
    ioParams.masterRendering = !masterRenderingOff;
    ioParams.mirrorWindow = !mirrorWindowOff;
    ioParams.prehighlight = !prehighlightOff;
    ioParams.highlight = !highlightOff;
    ioParams.groundLock = groundLockOn;
    ioParams.asynchronousRendering = asynchronousRenderingOn;
    ioParams.displayControllers = !controllersHidden;
    ioParams.displayGenericTrackers = !genericTrackersHidden;
    ioParams.displayAnalogFeedback = analogFeedbackShown;
}
