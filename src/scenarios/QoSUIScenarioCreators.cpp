// Tells QoSUIFactory, as the library loads, which kind of scenario each interface id stands for.

#include "core/QoSUIErrorHandler.h"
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

// Ignores the configuration, but keeps the parameter so that it fits the same create pointer as
// the kinds that read one. The master's row points here too: its kind must be asked for with a
// configuration, whose content then goes unread.
template <class Scenario>
QoUnknownPtr<QoSUIScenario> CreatePlain(const Configuration& /*iConfiguration*/) {
    return qoMake<Scenario>();
}

// Hands the configuration on as it came, null included, since nothing on the way here from
// CreateWithConfiguration tests it. The scenario's constructor has to cope with a null one.
template <class Scenario>
QoUnknownPtr<QoSUIScenario> CreateConfigured(const Configuration& iConfiguration) {
    return qoMake<Scenario>(iConfiguration);
}

QoUnknownPtr<QoSUIScenario> CreateMagicWindow(const Configuration& /*iConfiguration*/) {
    const auto scenario = qoMake<QoSUIScenarioMagicWindow>();
    // This extra step is why the magic window has a creator of its own instead of CreatePlain. It
    // comes before the return, so the factory's caller gets the scenario with its parameters
    // registered.
    scenario->RegisterConfigurationParameters();
    return scenario;
}

/// Which overload of QoSUIFactory::CreateScenario asks. A null configuration still counts as one.
enum class Request { WithoutConfiguration, WithConfiguration, Either };

// One row of the table that Create searches. A row whose accepted is not Either must fill name and
// remedy, because TellRefused passes both on as they are; an Either row is never refused and may
// leave them null.
struct ScenarioKind {
    GUID iid;
    Request accepted;
    // A plain function pointer keeps the row usable in a constexpr table, which a std::function
    // would not.
    QoUnknownPtr<QoSUIScenario> (*create)(const Configuration&);
    /// Of a kind that only one overload makes, the user's name for it, and how to get it instead of as refused.
    const char* name = nullptr;
    const char* remedy = nullptr;
};

// Create takes the first row whose iid matches, so a second row with the same id would never be
// reached. Apart from that, the order of the rows has no effect.
constexpr auto kScenarioKinds = std::to_array<ScenarioKind>({
    {QoISUIScenarioWindowPedestal::kIID, Request::Either, CreatePlain<QoSUIScenarioWindowPedestal>},
    {QoISUIScenarioWindowBox::kIID, Request::Either, CreatePlain<QoSUIScenarioWindowBox>},
    {QoISUIScenarioMagicWindow::kIID, Request::Either, CreateMagicWindow},
    {QoISUIScenarioMultipipe::kIID, Request::WithConfiguration, CreateConfigured<QoSUIScenarioMultipipe>,
     "The CAVE or headset (QoISUIScenarioMultipipe)",
     // An empty file name describes no room: the scenario then registers, but never starts.
     "Give it the configuration of its room: the manager's RegisterScenario(QoISUIScenarioMultipipe::kIID, file) "
     "with the room's set-up file, or QoSUIFactory::CreateScenario(QoISUIScenarioMultipipe::kIID, configuration, "
     "scenario)."},
    {QoISUIScenarioZSpace::kIID, Request::Either, CreatePlain<QoSUIScenarioZSpace>},
    {QoISUIScenarioWall::kIID, Request::WithConfiguration, CreateConfigured<QoSUIScenarioWall>,
     "The wall (QoISUIScenarioWall)",
     "Give it the configuration of its room: the manager's RegisterScenario(QoISUIScenarioWall::kIID, file) with the "
     "room's set-up file, or QoSUIFactory::CreateScenario(QoISUIScenarioWall::kIID, configuration, scenario)."},
    {QoISUIScenarioMaster::kIID, Request::WithConfiguration, CreatePlain<QoSUIScenarioMaster>,
     "The master desk (QoISUIScenarioMaster)",
     "Give it a configuration, which it does not read: the manager's RegisterScenario(QoISUIScenarioMaster::kIID, "
     "\"\"), or QoSUIFactory::CreateScenario(QoISUIScenarioMaster::kIID, nullptr, scenario)."},
    {QoISUIScenarioMotionCapture::kIID, Request::WithoutConfiguration, CreatePlain<QoSUIScenarioMoCap>,
     "The motion-capture room (QoISUIScenarioMotionCapture)",
     "The manager's RegisterScenario by interface id always gives one: create the room with "
     "QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, scenario), which takes none, then register it "
     "with the manager's RegisterScenario(scenario)."},
});

// Tells the user which overload was tried and how to get the kind instead. Without an error
// handler the refusal goes unrecorded, and the caller still gets an empty pointer.
void TellRefused(const ScenarioKind& iKind, Request iRequest) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(
            QoSUIErrorKey::kScenarioKindRefused, KryErrorType::Critical, 0, 3, iKind.name,
            iRequest == Request::WithConfiguration ? "with a configuration" : "without a configuration", iKind.remedy);
}

// Both overloads end here. An unknown id gives an empty pointer with no message, while a known
// kind asked for in the wrong way gives one after a message. For example, the wall's id with
// WithoutConfiguration finds its row, differs from the accepted WithConfiguration, and is refused.
QoUnknownPtr<QoSUIScenario> Create(const GUID& iIID, Request iRequest, const Configuration& iConfiguration) {
    const auto* const kind = std::ranges::find(kScenarioKinds, iIID, &ScenarioKind::iid);
    if (kind == kScenarioKinds.end())
        return {};
    // Compares the way of asking, not the pointer: a null configuration given through
    // CreateWithConfiguration passes for the wall.
    if (kind->accepted != Request::Either && kind->accepted != iRequest) {
        TellRefused(*kind, iRequest);
        return {};
    }
    return kind->create(iConfiguration);
}

QoUnknownPtr<QoSUIScenario> CreateWithoutConfiguration(const GUID& iIID) {
    // The nullptr only fills the parameter. Rows that read a configuration accept
    // WithConfiguration alone, so they are refused before their creator could see it.
    return Create(iIID, Request::WithoutConfiguration, nullptr);
}

QoUnknownPtr<QoSUIScenario> CreateWithConfiguration(const GUID& iIID, const Configuration& iConfiguration) {
    return Create(iIID, Request::WithConfiguration, iConfiguration);
}

// The initialiser does the work: it registers both functions while the library's globals are
// initialised, and the constant only gives it a place to run. The table is constexpr, so it is
// ready before any of this.
[[maybe_unused]] const auto kReplacedCreators =
    QoSUIFactory::RegisterScenarioCreators({CreateWithoutConfiguration, CreateWithConfiguration});

} // namespace
