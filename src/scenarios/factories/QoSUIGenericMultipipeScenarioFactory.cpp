#include "scenarios/factories/QoSUIGenericMultipipeScenarioFactory.h"

#include "configuration/QoSUISettings.h"
#include "core/QoSUICaveScenarioKey.h"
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

template <class T>
QoOpt<T> RequiredSetting(const QoDictionary& iParameters, const char* iKey) {
    QoOpt<T> value = qoFindSetting<T>(iParameters, iKey);
    QO_CHECK_AS(value, (std::string("iParameters.ContainsKey(QoSUICaveScenarioKey::") + iKey + ")").c_str());
    return value;
}

bool qoInitGenericMultipipeScenarioFactoryFrom(const QoUnknownPtr<Factory>& iFactory, const QoDictionary& iParameters) {
    if (!QO_CHECK(iFactory.Get()))
        return false;
    if (const QoOpt<int> pupillaryDistance = qoFindSetting<int>(iParameters, Key::IPD))
        iFactory->PupillaryDistance(*pupillaryDistance);
    if (const QoOpt<double> speed = qoFindSetting<double>(iParameters, Key::SPEED))
        iFactory->NavigationSpeed(*speed);

    const QoOpt<int> scaleMode = qoFindSetting<int>(iParameters, Key::SCALEMODE);
    if (scaleMode == static_cast<int>(QoISUIScenarioMultipipe::ScaleMode::Manual)) {
        const QoOpt<double> scale = RequiredSetting<double>(iParameters, Key::SCALE);
        if (!scale)
            return false;
        iFactory->ManualScale(*scale);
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
    if (!QO_CHECK(iViewer))
        return nullptr;
    const QoOpt<KryUnicodeString> fileName = RequiredSetting<KryUnicodeString>(iParameters, Key::FILENAME);
    if (!fileName)
        return nullptr;
    const QoOpt<int> mode = RequiredSetting<int>(iParameters, Key::SCENARIOMODE);
    if (!mode)
        return nullptr;

    QoUnknownPtr<Factory> f = Factory::Create(iViewer, static_cast<QoISUIScenarioMultipipe::Mode>(*mode), *fileName);
    return QO_CHECK(qoInitGenericMultipipeScenarioFactoryFrom(f, iParameters)) ? f.Detach() : nullptr;
}

QoUnknownPtr<Factory> QoSUIGenericMultipipeScenarioFactory::Create(KryVuzViewer* iViewer,
                                                                   QoISUIScenarioMultipipe::Mode iMode,
                                                                   const KryUnicodeString& iConfFile) {
    if (!QO_CHECK(!iConfFile.IsEmpty()))
        return {};
    QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(viewer.Get()))
        return {};
    QoUnknownPtr<QoSUICaveScenarioConfiguration> conf = QoSUICaveScenarioConfiguration::Create(iMode, iConfFile);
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
