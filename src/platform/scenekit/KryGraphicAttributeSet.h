#pragma once

#include <cstdint>

/// Opaque white by default.
struct KryColor {
    static constexpr std::uint8_t kFull = 255;

    std::uint8_t red = kFull;
    std::uint8_t green = kFull;
    std::uint8_t blue = kFull;
    std::uint8_t alpha = kFull;

    constexpr bool operator==(const KryColor&) const = default;
};

inline constexpr KryColor kOpaqueBlack{0, 0, 0};

/// How a rep or one of its primitives is drawn and picked: a word of flags, then a colour.
/// Bits without a name are kept and not interpreted.
struct KryGraphicAttributeSet {
    static constexpr std::uint32_t kNoPick = 0x01; ///< pick mode 0 of KryRep::SetPickMode
    static constexpr std::uint32_t kNoShow = 0x08;
    /// @{
    /// The two-bit type field, which says what the geometry stands for.
    static constexpr std::uint32_t kTypeLine = 0x10;
    static constexpr std::uint32_t kTypeSurface = 0x20;
    static constexpr std::uint32_t kTypeVolume = 0x30;
    static constexpr std::uint32_t kTypeMask = 0x30;
    /// @}
    static constexpr std::uint32_t kUnlit = 0x40;
    static constexpr std::uint32_t kTransparent = 0x80;
    /// Lasers and their markers: 0x71.
    static constexpr std::uint32_t kPointerFlags = kNoPick | kTypeVolume | kUnlit;

    std::uint32_t flags = 0;
    KryColor color;

    constexpr bool Has(std::uint32_t iFlags) const { return (flags & iFlags) == iFlags; }
    constexpr void Set(std::uint32_t iFlags, bool iOn = true) { flags = iOn ? flags | iFlags : flags & ~iFlags; }

    constexpr bool operator==(const KryGraphicAttributeSet&) const = default;
};
