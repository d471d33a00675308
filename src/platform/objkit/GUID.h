#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

/// The 128-bit identifier of a class or an interface.
struct GUID {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// The identifier of a class that was not given one: two hashes of its name.
    static constexpr GUID FromName(std::string_view iName) {
        GUID id{0xCBF29CE484222325, 0x6C62272E07BB0142};
        for (const char letter : iName) {
            id.high = (id.high ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
            id.low = (id.low ^ static_cast<unsigned char>(letter)) * 0x9E3779B97F4A7C15;
        }
        return id;
    }

    constexpr auto operator<=>(const GUID&) const = default;
};
