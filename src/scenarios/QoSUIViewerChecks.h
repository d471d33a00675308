#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/objkit/Result.h"
#include "platform/visbase/KryVuzViewer.h"

class QoSUIScenario;

// An activation succeeds only on the viewer that the scenario will draw in. Any other is refused with E_INVALIDARG,
// after a message that says which viewer to use, and which the error manager records in the same words.

/// What an active scenario answers to one more activation: S_OK for the viewer it runs in. Nothing changes either way.
HRESULT qoActivateAgain(const KryBaseUnknown& iScenario, const KryVuzViewer* iRunningIn, const KryVuzViewer* iViewer);

/// Whether a scenario whose parts were made for one viewer, which may have closed meanwhile (or be null then), may be
/// activated on this one.
bool qoCheckBuiltFor(const KryBaseUnknown& iScenario, const KryVuzViewer* iBuiltFor, const KryVuzViewer* iViewer);

/// Whether the scenario may start in this viewer beside those that run there already. Of two kinds that would both
/// take its displays (its sub-windows, its main viewpoint, full screen or stereo), the second is refused, and the error
/// manager records why; a kind that only adds to what the viewer shows, as the master and the motion-capture room do,
/// shares it with any.
bool qoCheckViewerFree(const QoSUIScenario& iScenario, const KryVuzViewer* iViewer);
