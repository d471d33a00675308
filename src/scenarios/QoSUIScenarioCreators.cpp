// Tells QoSUIFactory, as the library loads, which kind of scenario each interface id stands for.

#include "core/QoSUIFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"
#include "scenarios/master/QoSUIScenarioMaster.h"
#include "scenarios/mocap/QoSUIScenarioMoCap.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"
#include "scenarios/tablets/QoSUIScenarioWindowBox.h"
#include "scenarios/tablets/QoSUIScenarioWindowPedestal.h"
#include "scenarios/wall/QoSUIScenarioWall.h"
#include "scenarios/zspace/QoSUIScenarioZSpace.h"

#include <algorithm>
#include <array>

namespace {

using Configuration = QoUnknownPtr<QoSUIScenarioConfiguration>;

template <class Scenario>
QoUnknownPtr<QoSUIScenario> CreatePlain(const Configuration& /*iConfiguration*/) {
    return qoMake<Scenario>();
}

template <class Scenario>
QoUnknownPtr<QoSUIScenario> CreateConfigured(const Configuration& iConfiguration) {
    return qoMake<Scenario>(iConfiguration);
}

QoUnknownPtr<QoSUIScenario> CreateMagicWindow(const Configuration& /*iConfiguration*/) {
    const auto scenario = qoMake<QoSUIScenarioMagicWindow>();
    scenario->RegisterConfigurationParameters();
    return scenario;
}

/// Which overload of QoSUIFactory::CreateScenario asks. A null configuration still counts as one.
enum class Request { WithoutConfiguration, WithConfiguration, Either };

struct ScenarioKind {
    GUID iid;
    Request accepted;
    QoUnknownPtr<QoSUIScenario> (*create)(const Configuration&);
};

constexpr auto kScenarioKinds = std::to_array<ScenarioKind>({
    {QoISUIScenarioWindowPedestal::kIID, Request::Either, CreatePlain<QoSUIScenarioWindowPedestal>},
    {QoISUIScenarioWindowBox::kIID, Request::Either, CreatePlain<QoSUIScenarioWindowBox>},
    {QoISUIScenarioMagicWindow::kIID, Request::Either, CreateMagicWindow},
    {QoISUIScenarioMultipipe::kIID, Request::WithConfiguration, CreateConfigured<QoSUIScenarioMultipipe>},
    {QoISUIScenarioZSpace::kIID, Request::Either, CreatePlain<QoSUIScenarioZSpace>},
    {QoISUIScenarioWall::kIID, Request::WithConfiguration, CreateConfigured<QoSUIScenarioWall>},
    {QoISUIScenarioMaster::kIID, Request::WithConfiguration, CreatePlain<QoSUIScenarioMaster>},
    {QoISUIScenarioMotionCapture::kIID, Request::WithoutConfiguration, CreatePlain<QoSUIScenarioMoCap>},
});

QoUnknownPtr<QoSUIScenario> Create(const GUID& iIID, Request iRequest, const Configuration& iConfiguration) {
    const auto* const kind = std::ranges::find(kScenarioKinds, iIID, &ScenarioKind::iid);
    if (kind == kScenarioKinds.end() || (kind->accepted != Request::Either && kind->accepted != iRequest))
        return {};
    return kind->create(iConfiguration);
}

QoUnknownPtr<QoSUIScenario> CreateWithoutConfiguration(const GUID& iIID) {
    return Create(iIID, Request::WithoutConfiguration, nullptr);
}

QoUnknownPtr<QoSUIScenario> CreateWithConfiguration(const GUID& iIID, const Configuration& iConfiguration) {
    return Create(iIID, Request::WithConfiguration, iConfiguration);
}

[[maybe_unused]] const auto kReplacedCreators =
    QoSUIFactory::RegisterScenarioCreators({CreateWithoutConfiguration, CreateWithConfiguration});

} // namespace
