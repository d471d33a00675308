#pragma once

#include "platform/objkit/Check.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/objkit/Result.h"
#include "platform/visbase/KryVuzViewer.h"

#include <string>

// An activation succeeds only on the viewer that the scenario will draw in. Any other is refused with E_INVALIDARG,
// after a message that says which viewer to use.

/// What an active scenario answers to one more activation: S_OK for the viewer it runs in. Nothing changes either way.
inline HRESULT qoActivateAgain(const KryBaseUnknown& iScenario, const KryVuzViewer* iRunningIn,
                               const KryVuzViewer* iViewer) {
    if (iViewer == iRunningIn)
        return S_OK;
    const std::string name = iScenario.IsA();
    const std::string message =
        iViewer ? name + " is active in another viewer: deactivate it before activating it on this one."
                : name + " was given no viewer to activate on: it stays active in its own.";
    QO_REPORT(message.c_str());
    return E_INVALIDARG;
}

/// Whether a scenario whose parts were made for one viewer, which may have closed meanwhile (or be null then), may be
/// activated on this one.
inline bool qoCheckBuiltFor(const KryBaseUnknown& iScenario, const KryVuzViewer* iBuiltFor,
                            const KryVuzViewer* iViewer) {
    const bool isOpen = iBuiltFor && iBuiltFor->HasWindow();
    if (isOpen && iViewer == iBuiltFor)
        return true;
    const std::string name = iScenario.IsA();
    const std::string message =
        isOpen ? name + " was built for another viewer: activate it on the viewer that its factory was given, or "
                        "build one with a factory of this viewer."
               : name + " was built for a viewer that has closed: build a new one with a factory of this viewer.";
    QO_REPORT(message.c_str());
    return false;
}
