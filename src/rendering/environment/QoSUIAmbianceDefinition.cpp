/*
 * Holds the fixed table of rooms and finds the one for a model size. Find walks the table in order
 * and returns the first room whose bounds Suits accepts. The result points into static storage, so
 * it stays valid while the program runs and must not be freed.
 */
#include "rendering/environment/QoSUIAmbianceDefinition.h"

namespace {

constexpr std::string_view kSmallShowroomDiffuseMap = "HDR_SMALL_noSUN6_Diffuse_Map.dds";
constexpr std::string_view kSmallShowroomSpecularMap = "HDR_SMALL_noSUN6_Specular_Map.dds";
constexpr std::string_view kShowroomSky = "LA_Downtown_Afternoon_Fishing_B_8k.jpg";

// The order matters: neighbours share a bound and Find takes the first match, so the smaller room
// must come first. A gap between two ranges would leave sizes without a room. The starting
// directions must stay horizontal, because QoSUIAmbiance::ModelPose sets them at right angles to
// the Z axis.
constexpr QoSUIAmbianceDefinition kAmbiances[] = {
    {
        .minimumSize = 0.0,
        .maximumSize = 300.0,
        .turntableHeight = 710.0,
        .ambianceFile = "Showroom_Micro_WithoutTurntable.wvr",
        .turntableFile = "Showroom_Micro_Turntable.wvr",
        .startingPoint = {780.0, 0.0, 0.0},
        .startingDirection = {-1.0, 0.0, 0.0},
        .backgroundKind = QoInfiniteEnvDomeBg::Kind::SmallShowroom,
        .diffuseMap = kSmallShowroomDiffuseMap,
        .specularMap = kSmallShowroomSpecularMap,
        .backgroundImage = kShowroomSky,
        .reflectionMap = "",
    },
    {
        .minimumSize = 300.0,
        .maximumSize = 1000.0,
        .turntableHeight = 710.0,
        .ambianceFile = "Showroom_Small_WithoutTurntable.wvr",
        .turntableFile = "Showroom_Small_Turntable.wvr",
        .startingPoint = {1250.0, 0.0, 0.0},
        .startingDirection = {-1.0, 0.0, 0.0},
        .backgroundKind = QoInfiniteEnvDomeBg::Kind::SmallShowroom,
        .diffuseMap = kSmallShowroomDiffuseMap,
        .specularMap = kSmallShowroomSpecularMap,
        .backgroundImage = kShowroomSky,
        .reflectionMap = "",
    },
    {
        .minimumSize = 1000.0,
        .maximumSize = 5000.0,
        .turntableHeight = 0.0,
        .ambianceFile = "Showroom_Big_WithoutTurntable.wvr",
        .turntableFile = "Showroom_Big_Turntable.wvr",
        .startingPoint = {-3748.0, -3748.0, 0.0},
        .startingDirection = {1.0, 1.0, 0.0},
        .backgroundKind = QoInfiniteEnvDomeBg::Kind::BigShowroom,
        .diffuseMap = "HDR_BIG_Diffuse_Map.dds",
        .specularMap = "HDR_BIG_Specular_Map.dds",
        .backgroundImage = kShowroomSky,
        .reflectionMap = "",
    },
    {
        .minimumSize = 5000.0,
        .maximumSize = QoSUIAmbianceDefinition::kLargestModelSize,
        .turntableHeight = 0.0,
        .ambianceFile = "Hangar_High.wvr",
        .turntableFile = "",
        .startingPoint = {-45000.0, -57000.0, 5668.6},
        .startingDirection = {1.0, 1.0, 0.0},
        .backgroundKind = QoInfiniteEnvDomeBg::Kind::Hangar,
        .diffuseMap = "",
        .specularMap = "",
        .backgroundImage = "Lake Powell_modified1.hdr",
        .reflectionMap = "hangar_refl_HDR.hdr",
    },
};

/// Bounds that do not form a range leave one side open.
bool Suits(const QoSUIAmbianceDefinition& iAmbiance, double iModelSize) {
    const double minimum = iAmbiance.minimumSize;
    const double maximum = iAmbiance.maximumSize;
    // Both bounds are included, so a size of exactly 300 suits the first two rooms. The four
    // entries of the table all take this branch.
    if (0.0 <= minimum && minimum < maximum)
        return minimum <= iModelSize && iModelSize <= maximum;
    // Only the upper bound counts here: -1 and 500 accept 500 and whatever is smaller.
    if (minimum <= 0.0 && 0.0 <= maximum)
        return iModelSize <= maximum;
    // Only the lower bound counts here: 5000 and 0 accept 5000 and above. Bounds of none of the
    // three forms, such as 300 and 200, or 300 twice, suit no size.
    return maximum <= 0.0 && 0.0 <= minimum && iModelSize >= minimum;
}

} // namespace

// With the present table the result is null for a size below 0 or above 80000.
const QoSUIAmbianceDefinition* QoSUIAmbianceDefinition::Find(double iModelSize) {
    for (const QoSUIAmbianceDefinition& ambiance : kAmbiances) {
        if (Suits(ambiance, iModelSize))
            return &ambiance;
    }
    return nullptr;
}
