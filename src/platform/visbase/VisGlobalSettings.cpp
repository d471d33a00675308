/*
 * Holds four display settings for the whole process in one object behind plain getters and
 * setters. A setter only stores its value: it redraws nothing and tells no viewer.
 */
#include "platform/visbase/VisGlobalSettings.h"

namespace {

struct Settings {
    VisHighlightMode highlightMode = VisHighlightMode::Default;
    VisHighlightMode preHighlightMode = VisHighlightMode::Default;
    bool highlightActivation = true;
    bool allZBufferElementMode = false;
};

// Constant initialisation lets static initialisers elsewhere use it in any order.
constinit Settings gSettings;

} // namespace

VisHighlightMode KryGetHighlightMode() {
    return gSettings.highlightMode;
}

void KrySetHighlightMode(VisHighlightMode iMode) {
    gSettings.highlightMode = iMode;
}

VisHighlightMode KryGetPreHighlightMode() {
    return gSettings.preHighlightMode;
}

void KrySetPreHighlightMode(VisHighlightMode iMode) {
    gSettings.preHighlightMode = iMode;
}

bool KryGetHighlightActivation() {
    return gSettings.highlightActivation;
}

void KrySetHighlightActivation(bool iOn) {
    gSettings.highlightActivation = iOn;
}

bool KryGetAllZBufferElementMode() {
    return gSettings.allZBufferElementMode;
}

void KrySetAllZBufferElementMode(bool iOn) {
    gSettings.allZBufferElementMode = iOn;
}

// Assigning a fresh Settings takes the start values from the member initialisers, so
// highlightActivation goes back to true.
void KryResetVisGlobalSettings() {
    gSettings = {};
}
