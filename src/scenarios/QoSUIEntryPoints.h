#pragma once

#include "configuration/QoSUIHmdScenarioKey.h"
#include "core/Export.h"
#include "core/QoSUICaveScenarioKey.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

class KryVuzViewer;
class QoDictionary;
class QoISUIBasicHmdScenarioFactory;
class QoISUIDesktopWallScenarioFactory;
class QoISUIGenericMultipipeScenarioFactory;
class QoISUIHmdScenarioFactory;
class QoISUIHololensScenarioFactory;
class QoISUIScenarioWall;
class QoISUIWallScenarioFactory;

// Where a host enters the library. Each function answers an interface with one reference for the caller, or null after
// a failed check. A factory registers nothing: the host passes what it builds to QoISUIManager::RegisterScenario.

extern "C" {

PELORN_EXPORT QoISUIHmdScenarioFactory* QoSUIHmdScenarioFactory_Create(KryVuzViewer* iViewer);
/// @param iParameters by the keys of QoSUIHmdScenarioKey
PELORN_EXPORT QoISUIHmdScenarioFactory* QoSUIHmdScenarioFactory_CreateFrom(KryVuzViewer* iViewer,
                                                                           const QoDictionary& iParameters);

PELORN_EXPORT QoISUIBasicHmdScenarioFactory* QoSUIBasicHmdScenarioFactory_Create(KryVuzViewer* iViewer);

PELORN_EXPORT QoISUIGenericMultipipeScenarioFactory*
QoSUIGenericMultipipeScenarioFactory_Create(KryVuzViewer* iViewer, QoISUIScenarioMultipipe::Mode iMode,
                                            const KryUnicodeString& iConfFile);
/// @param iParameters by the keys of QoSUICaveScenarioKey, of which FILENAME and SCENARIOMODE are required
PELORN_EXPORT QoISUIGenericMultipipeScenarioFactory*
QoSUIGenericMultipipeScenarioFactory_CreateFrom(KryVuzViewer* iViewer, const QoDictionary& iParameters);

PELORN_EXPORT QoISUIWallScenarioFactory* QoSUIWallScenarioFactory_Create(KryVuzViewer* iViewer,
                                                                         const KryUnicodeString& iConfFile);

PELORN_EXPORT QoISUIDesktopWallScenarioFactory* QoSUIDesktopWallScenarioFactory_Create(KryVuzViewer* iViewer);

/// The viewer is given to the factory afterwards.
PELORN_EXPORT QoISUIHololensScenarioFactory* QoSUIHololensScenarioFactory_Create();

/// A wall, which is registered already.
/// @param iParameters by the keys of QoSUICaveScenarioKey
PELORN_EXPORT QoISUIScenarioWall* QoISUIScenarioWall_Create(const QoDictionary& iParameters);
}
