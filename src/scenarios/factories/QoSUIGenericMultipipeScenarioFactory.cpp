/*
 * Makes CAVE or headset scenarios from a configuration file, for one viewer. A host gives the
 * viewer, mode and file directly, or a dictionary that holds the mode, the file and optional
 * settings. The dictionary's way first reads what it cannot do without, then creates the factory,
 * then applies the rest; a missing required setting ends it with null. Both ways meet in Create,
 * and Build passes viewer and configuration to the shared multipipe builder.
 */
#include "scenarios/factories/QoSUIGenericMultipipeScenarioFactory.h"

#include "configuration/QoSUISettings.h"
#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/factories/QoSUIFactoryEntry.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"

QO_BIND_BOA(QoISUIGenericMultipipeScenarioFactory, QoSUIGenericMultipipeScenarioFactory);

namespace {

using Factory = QoSUIGenericMultipipeScenarioFactory;
namespace Key = QoSUICaveScenarioKey;

/// @param iWanted what to give, for the user: "the path of the configuration file, a text"
template <class T>
QoOpt<T> RequiredSetting(const QoDictionary& iParameters, const char* iKey, const char* iWanted) {
    // Returns the setting, or an empty value after telling why. The caller must test it before
    // reading it.
    QoOpt<T> value = qoFindSetting<T>(iParameters, iKey);
    const std::string check = std::string("iParameters.ContainsKey(QoSUICaveScenarioKey::") + iKey + ")";
    // A value of another type has been refused in words already.
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    // Only an absent key is recorded here. With FILENAME missing, the check fails and the error is
    // recorded; with FILENAME present as a number, the check fails too, but Has is true and no
    // second message follows.
    if (!QO_CHECK_AS(value, check.c_str()) && !iParameters.Has(iKey) && handler)
        handler->RecordError(QoSUIErrorKey::kSettingMissing, KryErrorType::Critical, 1, 3, iKey, iKey, iWanted,
                             "no factory is made");
    return value;
}

// Takes the pointer that Create returned, null included, so the caller needs a single check for
// both steps. False means that no factory may be handed out.
bool qoInitGenericMultipipeScenarioFactoryFrom(const QoUnknownPtr<Factory>& iFactory, const QoDictionary& iParameters) {
    if (!QO_CHECK(iFactory.Get()))
        return false;
    // An absent key leaves the configuration's own value. The key goes along so that a message can
    // name the setting as the dictionary does.
    if (const QoOpt<int> pupillaryDistance = qoFindSetting<int>(iParameters, Key::IPD))
        iFactory->PupillaryDistance(*pupillaryDistance, Key::IPD);
    if (const QoOpt<double> speed = qoFindSetting<double>(iParameters, Key::SPEED))
        iFactory->NavigationSpeed(*speed, Key::SPEED);

    const QoOpt<int> scaleMode = qoFindSetting<int>(iParameters, Key::SCALEMODE);
    // An empty value equals no number, so without SCALEMODE neither branch runs and the scale
    // stays as configured. SCALEMODE 1 makes SCALE compulsory, and any other number means
    // automatic scaling.
    if (scaleMode == static_cast<int>(QoISUIScenarioMultipipe::ScaleMode::Manual)) {
        const QoOpt<double> scale =
            RequiredSetting<double>(iParameters, Key::SCALE, "the model scale, a double such as 1.0, with SCALEMODE 1");
        if (!scale)
            return false;
        iFactory->ManualScale(*scale, Key::SCALE);
    } else if (scaleMode) {
        iFactory->AutoScale();
    }
    return true;
}

} // namespace

QoISUIGenericMultipipeScenarioFactory* QoSUIGenericMultipipeScenarioFactory_Create(KryVuzViewer* iViewer,
                                                                                   QoISUIScenarioMultipipe::Mode iMode,
                                                                                   const KryUnicodeString& iConfFile) {
    return qoCreateFactoryForHost<Factory>(iViewer, iMode, iConfFile);
}

QoISUIGenericMultipipeScenarioFactory*
QoSUIGenericMultipipeScenarioFactory_CreateFrom(KryVuzViewer* iViewer, const QoDictionary& iParameters) {
    // Tested before the dictionary is read, so a missing viewer brings no messages about settings.
    if (!QO_CHECK(iViewer))
        return nullptr;
    const QoOpt<KryUnicodeString> fileName =
        RequiredSetting<KryUnicodeString>(iParameters, Key::FILENAME, "the path of the configuration file, a text");
    // Stops at the first missing setting: without FILENAME, SCENARIOMODE is not looked at.
    if (!fileName)
        return nullptr;
    const QoOpt<int> mode = RequiredSetting<int>(
        iParameters, Key::SCENARIOMODE, "the scenario mode, an int: 0 to follow the desktop camera, 1 to navigate");
    if (!mode)
        return nullptr;

    QoUnknownPtr<Factory> f = Factory::Create(iViewer, static_cast<QoISUIScenarioMultipipe::Mode>(*mode), *fileName);
    // Detach gives the reference to the caller only on success. Otherwise f still holds the
    // factory and releases it on return.
    return QO_CHECK(qoInitGenericMultipipeScenarioFactoryFrom(f, iParameters)) ? f.Detach() : nullptr;
}

QoUnknownPtr<Factory> QoSUIGenericMultipipeScenarioFactory::Create(KryVuzViewer* iViewer,
                                                                   QoISUIScenarioMultipipe::Mode iMode,
                                                                   const KryUnicodeString& iConfFile) {
    // The file name is tested before the viewer is retained or a configuration made.
    if (!QO_CHECK(!iConfFile.IsEmpty()))
        return {};
    QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(viewer.Get()))
        return {};
    QoUnknownPtr<QoSUICaveScenarioConfiguration> conf = QoSUICaveScenarioConfiguration::Create(iMode, iConfFile);
    // Empty when the file cannot be opened, and then no factory is made.
    if (!QO_CHECK(conf.Get()))
        return {};
    return qoAdopt(new QoSUIGenericMultipipeScenarioFactory(std::move(viewer), std::move(conf)));
}

QoSUIGenericMultipipeScenarioFactory::QoSUIGenericMultipipeScenarioFactory(
    QoUnknownPtr<KryVuzViewer> iViewer, QoUnknownPtr<QoSUICaveScenarioConfiguration> iConf)
    : m_conf(std::move(iConf)), m_viewer(std::move(iViewer)) {}

QoISUIScenarioMultipipe_var QoSUIGenericMultipipeScenarioFactory::BuildScenario() const {
    return Build();
}

QoUnknownPtr<QoSUIScenarioMultipipe> QoSUIGenericMultipipeScenarioFactory::Build() const {
    return qoBuildMultipipeScenario(m_viewer, m_conf);
}
