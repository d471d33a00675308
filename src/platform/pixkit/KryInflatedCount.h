#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// What a zlib stream inflates to, found from its codes alone, without making a byte of it: a stream that inflates a
/// thousandfold is counted in a code for each few hundred bytes that it makes. It holds to what the inflater accepts:
/// a stream that it would refuse counts as far as that refusal, and a match may reach no further back than the window
/// that the stream's header gives, nor before its first byte.
struct KryInflatedCount {
    /// The bytes that the stream makes before it ends, breaks or runs out, or as soon as they reach those asked for.
    std::uint64_t bytes = 0;
    /// The codes read to count them: each literal, match and end of a block, and each stored block.
    std::uint64_t codes = 0;
};

/// @param iPieces the stream, in the pieces that hold it one after the other
/// @param iEnough the bytes after which counting stops
KryInflatedCount KryCountInflatedBytes(std::span<const std::string_view> iPieces, std::uint64_t iEnough);
