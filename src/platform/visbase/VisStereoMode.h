#pragma once

/// How a window shows the two eyes.
enum class VisStereoMode {
    None = 0,
    Active = 2, ///< one after the other
    SideBySide = 11,
    SideBySideCompositor = 12, ///< side by side, for a headset's compositor
};
