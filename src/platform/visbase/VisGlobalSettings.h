#pragma once

// Settings that hold for every viewer of the process. Only a renderer interprets them.

/// How selected objects, and those under the pointer, stand out.
enum class VisHighlightMode {
    Default = 0,
    Color = 1,   ///< suits any display
    Outline = 3, ///< the form of the default that holds up in stereo
};

VisHighlightMode KryGetHighlightMode();
void KrySetHighlightMode(VisHighlightMode iMode);
VisHighlightMode KryGetPreHighlightMode();
void KrySetPreHighlightMode(VisHighlightMode iMode);

/// On at start.
bool KryGetHighlightActivation();
void KrySetHighlightActivation(bool iOn);

/// Whether lines and annotations are hidden behind faces as faces are. Off at start.
bool KryGetAllZBufferElementMode();
void KrySetAllZBufferElementMode(bool iOn);

/// Puts all of the above back as they are at start.
void KryResetVisGlobalSettings();
