#include "scenarios/QoSUIViewerChecks.h"

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIScenario.h"
#include "platform/objkit/Check.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

struct DisplayTakingKind {
    std::string_view className;
    const char* words; ///< as the user knows the kind
};

/// The kinds that take what a viewer shows. Any other, an application's own among them, is taken to share it.
constexpr std::array<DisplayTakingKind, 7> kDisplayTakingKinds{{
    {"QoSUIScenarioMultipipe", "headset or CAVE"},
    {"QoSUIScenarioWall", "wall"},
    {"QoSUIScenarioHolo", "HoloLens"},
    {"QoSUIScenarioZSpace", "zSpace desk"},
    {"QoSUIScenarioWindowBox", "window box"},
    {"QoSUIScenarioWindowPedestal", "window pedestal"},
    {"QoSUIScenarioMagicWindow", "magic window"},
}};

/// Null for a kind that shares its viewer.
const DisplayTakingKind* DisplayTakingKindOf(const QoSUIScenario& iScenario) {
    const auto* const found =
        std::ranges::find(kDisplayTakingKinds, std::string_view(iScenario.IsA()), &DisplayTakingKind::className);
    return found != kDisplayTakingKinds.end() ? found : nullptr;
}

void RecordViewerTaken(const DisplayTakingKind& iRefused, const DisplayTakingKind& iRunning) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        handler->RecordError(QoSUIErrorKey::kViewerTaken, KryErrorType::Critical, 0, 4, iRefused.words,
                             iRefused.className, iRunning.words, iRunning.className);
    }
}

/// Says why the scenario is refused the viewer that it was given, and what to do, as the reason that the error manager
/// keeps. The class comes first, so that the sentence reads whole in either place.
void RefuseViewer(const KryBaseUnknown& iScenario, KryErrorType iType, const char* iWhyAndWhatToDo) {
    const std::string name = iScenario.IsA();
    QO_REPORT((name + " " + iWhyAndWhatToDo).c_str());
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(QoSUIErrorKey::kViewerRefused, iType, 0, 2, name, iWhyAndWhatToDo);
}

} // namespace

HRESULT qoActivateAgain(const KryBaseUnknown& iScenario, const KryVuzViewer* iRunningIn, const KryVuzViewer* iViewer) {
    if (iViewer == iRunningIn)
        return S_OK;
    // The scenario goes on where it runs.
    RefuseViewer(iScenario, KryErrorType::Warning,
                 iViewer ? "is active in another viewer: deactivate it before activating it on this one."
                         : "was given no viewer to activate on: it stays active in its own.");
    return E_INVALIDARG;
}

bool qoCheckBuiltFor(const KryBaseUnknown& iScenario, const KryVuzViewer* iBuiltFor, const KryVuzViewer* iViewer) {
    const bool isOpen = iBuiltFor && iBuiltFor->HasWindow();
    if (isOpen && iViewer == iBuiltFor)
        return true;
    RefuseViewer(iScenario, KryErrorType::Critical,
                 isOpen ? "was built for another viewer: activate it on the viewer that its factory was given, or "
                          "build one with a factory of this viewer."
                        : "was built for a viewer that has closed: build a new one with a factory of this viewer.");
    return false;
}

bool qoCheckViewerFree(const QoSUIScenario& iScenario, const KryVuzViewer* iViewer) {
    const DisplayTakingKind* const kind = DisplayTakingKindOf(iScenario);
    if (!kind)
        return true;
    // Whoever started it, and whether the manager steps it or not, what runs there holds the viewer's displays.
    for (const QoSUIScenario* const other : QoSUIScenario::ActiveIn(iViewer)) {
        const DisplayTakingKind* const running = DisplayTakingKindOf(*other);
        if (running && other != &iScenario) {
            RecordViewerTaken(*kind, *running);
            return false;
        }
    }
    return true;
}
