#pragma once

/// The keys of the settings dictionary of a headset scenario. All are optional.
namespace QoSUIHmdScenarioKey {

inline constexpr const char* HMDREALITYTYPE = "HMDREALITYTYPE"; ///< int: not 0 for the examine-with-hands flavour
inline constexpr const char* AMBIANCEMODE = "AMBIANCEMODE";     ///< int: 0 for the select-and-examine flavour
inline constexpr const char* HMDTYPE = "HMDTYPE";               ///< text: the kind of headset
inline constexpr const char* IPD = "IPD";                       ///< double: millimetres between the eyes
inline constexpr const char* NAVMODE = "NAVMODE";               ///< int: 1 Examine, 2 Fly, 3 Walk, 4 Teleport
inline constexpr const char* SPEED = "SPEED";                   ///< double: of the navigation
inline constexpr const char* ENABLEDCAMERASLIST = "ENABLEDCAMERASLIST"; ///< list of texts
inline constexpr const char* SCALE = "SCALE";                           ///< double: of the model
inline constexpr const char* ICSCALE = "ICSCALE";                       ///< double: of the interaction context
inline constexpr const char* GROUNDMODE = "GROUNDMODE";                 ///< int: 0 by ground height, 1 by user size
inline constexpr const char* GROUNDHEIGHTMODE = "GROUNDHEIGHTMODE";     ///< int: 0 manual, 1 automatic
inline constexpr const char* USERSIZE = "USERSIZE";                     ///< double: millimetres
inline constexpr const char* GROUNDAXIS = "GROUNDAXIS";                 ///< KryMathVector: up, in the scene
inline constexpr const char* GROUNDHEIGHT = "GROUNDHEIGHT";             ///< double
inline constexpr const char* AVATARHEIGHT = "AVATARHEIGHT";             ///< double: millimetres

/// @{
/// Flags, given as an int.
inline constexpr const char* PRODUCTEXPLORE = "PRODUCTEXPLORE";
inline constexpr const char* CAMERASTYPE = "CAMERASTYPE"; ///< enables the camera navigation
inline constexpr const char* GICAPTURE = "GICAPTURE";
inline constexpr const char* GIVISUALIZEMODE = "GIVISUALIZEMODE";
inline constexpr const char* HUMANAVATAR = "HUMANAVATAR";
inline constexpr const char* ISWOMAN = "ISWOMAN";
inline constexpr const char* ENABLEGROUNDLOCK = "ENABLEGROUNDLOCK";
inline constexpr const char* DISABLEMASTERRENDERING = "DISABLEMASTERRENDERING";
inline constexpr const char* DISABLEMIRRORWINDOW = "DISABLEMIRRORWINDOW";
inline constexpr const char* DISABLEPREHIGHLIGHT = "DISABLEPREHIGHLIGHT";
inline constexpr const char* DISABLEHIGHLIGHT = "DISABLEHIGHLIGHT";
inline constexpr const char* DISPLAYGENERICTRACKERS = "DISPLAYGENERICTRACKERS";
inline constexpr const char* DISPLAYANALOGFEEDBACK = "DISPLAYANALOGFEEDBACK";
/// @}

/// Every key above, in the order in which a headset configuration reads them.
inline constexpr const char* kAll[] = {HMDREALITYTYPE,
                                       AMBIANCEMODE,
                                       HMDTYPE,
                                       IPD,
                                       NAVMODE,
                                       SPEED,
                                       PRODUCTEXPLORE,
                                       CAMERASTYPE,
                                       ENABLEDCAMERASLIST,
                                       GICAPTURE,
                                       GIVISUALIZEMODE,
                                       SCALE,
                                       ICSCALE,
                                       GROUNDMODE,
                                       GROUNDHEIGHTMODE,
                                       USERSIZE,
                                       GROUNDAXIS,
                                       GROUNDHEIGHT,
                                       HUMANAVATAR,
                                       ISWOMAN,
                                       AVATARHEIGHT,
                                       ENABLEGROUNDLOCK,
                                       DISABLEMASTERRENDERING,
                                       DISABLEMIRRORWINDOW,
                                       DISABLEPREHIGHLIGHT,
                                       DISABLEHIGHLIGHT,
                                       DISPLAYGENERICTRACKERS,
                                       DISPLAYANALOGFEEDBACK};

/// The keys of kAll that the factory does not read from a dictionary. A dictionary may hold them, but they are not
/// offered to one that holds a key of none.
inline constexpr const char* kNotRead[] = {CAMERASTYPE, ENABLEDCAMERASLIST,     ICSCALE,
                                           GROUNDAXIS,  DISPLAYGENERICTRACKERS, DISPLAYANALOGFEEDBACK};

} // namespace QoSUIHmdScenarioKey
