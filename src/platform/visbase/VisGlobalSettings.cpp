#include "platform/visbase/VisGlobalSettings.h"

namespace {

struct Settings {
    VisHighlightMode highlightMode = VisHighlightMode::Default;
    VisHighlightMode preHighlightMode = VisHighlightMode::Default;
    bool highlightActivation = true;
    bool allZBufferElementMode = false;
};

constinit Settings settings;

} // namespace

VisHighlightMode KryGetHighlightMode() {
    return settings.highlightMode;
}

void KrySetHighlightMode(VisHighlightMode iMode) {
    settings.highlightMode = iMode;
}

VisHighlightMode KryGetPreHighlightMode() {
    return settings.preHighlightMode;
}

void KrySetPreHighlightMode(VisHighlightMode iMode) {
    settings.preHighlightMode = iMode;
}

bool KryGetHighlightActivation() {
    return settings.highlightActivation;
}

void KrySetHighlightActivation(bool iOn) {
    settings.highlightActivation = iOn;
}

bool KryGetAllZBufferElementMode() {
    return settings.allZBufferElementMode;
}

void KrySetAllZBufferElementMode(bool iOn) {
    settings.allZBufferElementMode = iOn;
}

void KryResetVisGlobalSettings() {
    settings = {};
}
