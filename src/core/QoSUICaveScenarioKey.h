#pragma once

/// The keys of the settings dictionary of a CAVE scenario.
namespace QoSUICaveScenarioKey {

inline constexpr const char* IPD = "IPD";                   ///< int: millimetres between the eyes
inline constexpr const char* SPEED = "SPEED";               ///< double: of the navigation
inline constexpr const char* SCALE = "SCALE";               ///< double: of the model
inline constexpr const char* FILENAME = "FILENAME";         ///< text: the configuration file
inline constexpr const char* SCALEMODE = "SCALEMODE";       ///< int: a QoISUIScenarioMultipipe::ScaleMode
inline constexpr const char* SCENARIOMODE = "SCENARIOMODE"; ///< int: a QoISUIScenarioMultipipe::Mode

} // namespace QoSUICaveScenarioKey
