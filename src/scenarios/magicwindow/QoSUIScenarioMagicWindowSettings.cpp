// The magic window's settings block, its accessors, and the preferences that keep it from run to run.

#include "configuration/QoSUISettings.h"
#include "platform/streamkit/KryBexDataBlockFactory.h"
#include "platform/streamkit/KryIBexValues.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace QoMagicWindowSetting;

namespace {

constexpr const char* kRepositoryName = "QoMagicWindowConfiguration";
constexpr const char* kImageSourceSizeKey = "QoMagicWindowConfig.imageSourceSize";
constexpr const char* kImageRefreshRateKey = "QoMagicWindowConfig.imageRefreshRate";
constexpr const char* kCalibrationParametersKey = "QoMagicWindowConfig.cameraCalibrationParameters";
constexpr const char* kNotStored = nullptr;

/// @{
/// How a host shows every property.
constexpr int kReadWrite = 0;
constexpr int kVisible = 1;
constexpr int kNotAdvanced = 0;
/// @}

/// The values with which a setting can work, for a setting that cannot work with some of its type's.
template <class T>
struct Range {
    bool (*holds)(const T&) = nullptr;
    const char* inWords = nullptr; ///< what to give, for the user
};

template <class T>
struct Property {
    Property(KryBexPropertyKey<T> iSetting, std::type_identity_t<T> iDefaultValue, const char* iPreferenceKey,
             Range<T> iRange = {})
        : setting(iSetting), defaultValue(std::move(iDefaultValue)), preferenceKey(iPreferenceKey), range(iRange) {}

    bool Works(const T& iValue) const { return !range.holds || range.holds(iValue); }

    KryBexPropertyKey<T> setting;
    T defaultValue;
    const char* preferenceKey;
    Range<T> range;
};

/// The model's pose is divided by the scale, which must leave it a number.
constexpr Range<double> kModelScales{
    [](const double& iScale) { return iScale > 0.0 && std::isfinite(iScale) && std::isfinite(1.0 / iScale); },
    "a model scale above 0, such as 1.0"};
constexpr Range<int> kMarkerSizes{[](const int& iSize) { return iSize > 0; },
                                  "the side of the printed marker in millimetres, above 0, such as 134"};
/// The model's offset from the marker; a value that is no number would leave the model nowhere.
constexpr Range<double> kModelPositions{[](const double& iPosition) { return std::isfinite(iPosition); },
                                        "a finite distance in millimetres, such as 0.0"};
constexpr Range<double> kModelAngles{[](const double& iAngle) { return std::isfinite(iAngle); },
                                     "a finite angle in degrees, such as 0.0"};
/// Any other mode stops the marker, as a calibration does, without starting one.
constexpr Range<int> kCalibrationModes{[](const int& iMode) { return iMode >= 0 && iMode <= 2; },
                                       "0 to track the marker, or 1 or 2 to calibrate the camera"};
constexpr Range<int> kPlayFlags{[](const int& iFlag) { return iFlag == 0 || iFlag == 1; }, "1 to play or 0 to pause"};

template <class T>
KryUnicodeString InWords(const T& iValue) {
    return KryUnicodeString::BuildFromNum(iValue);
}

/// Visits the properties in the order in which a host lists them.
template <class Visitor>
void ForEachProperty(Visitor iVisit) {
    const std::tuple properties{
        Property(kAvailableVideoCameras, {}, kNotStored),
        Property(kVideoCameraEnableFlag, 1, "QoMagicWindowConfig.videoCameraEnableFlag"),
        Property(kVideoMirrorFlag, 0, "QoMagicWindowConfig.videoMirrorFlag"),
        Property(kVideoBackgroundFlag, 1, "QoMagicWindowConfig.videoBackgroundFlag"),
        Property(kImageSource, {QoImageSourceType::kFile, "Screenshot.png"}, "QoMagicWindowConfig.imageSource"),
        Property(kImageRefreshRate, 3000.0, kImageRefreshRateKey),
        Property(kCameraCalibrationMode, 0, "QoMagicWindowConfig.cameraCalibrationMode", kCalibrationModes),
        Property(kCameraCalibrationFileFlag, 1, "QoMagicWindowConfig.cameraCalibrationFileFlag"),
        Property(kCameraCalibrationInteractiveFlag, 0, "QoMagicWindowConfig.cameraCalibrationInteractiveFlag"),
        Property(kCalibrationFramesToUse, 11, "QoMagicWindowConfig.calibrationFramesToUse"),
        Property(kCalibrationAutoGrab, 0, "QoMagicWindowConfig.calibrationAutoGrab"),
        Property(kCalibrationSkipFrames, 0, "QoMagicWindowConfig.calibrationSkipFrames"),
        Property(kCalibrationFixMode, 1, "QoMagicWindowConfig.calibrationFixMode"),
        Property(kCameraCalibrationParameters, "", kCalibrationParametersKey),
        Property(kCameraCalibrationFile, "", "QoMagicWindowConfig.cameraCalibrationFile"),
        Property(kMarkerSize, 134, "QoMagicWindowConfig.markerSize", kMarkerSizes),
        Property(kMarkerName, "ARMarker_Mirekutsoen", "QoMagicWindowConfig.markerName"),
        Property(kModelScale, 1.0, "QoMagicWindowConfig.modelScale", kModelScales),
        Property(kModelPosX, 0.0, "QoMagicWindowConfig.modelPosX", kModelPositions),
        Property(kModelPosY, 0.0, "QoMagicWindowConfig.modelPosY", kModelPositions),
        Property(kModelPosZ, 0.0, "QoMagicWindowConfig.modelPosZ", kModelPositions),
        Property(kEulerAngleX, 0.0, "QoMagicWindowConfig.eulerAngleX", kModelAngles),
        Property(kEulerAngleY, 0.0, "QoMagicWindowConfig.eulerAngleY", kModelAngles),
        Property(kEulerAngleZ, 0.0, "QoMagicWindowConfig.eulerAngleZ", kModelAngles),
        Property(kModelMirrorFlag, 0, "QoMagicWindowConfig.modelMirrorFlag"),
        Property(kTrackingAlgoMode, 4, "QoMagicWindowConfig.trackingAlgoMode"),
        Property(kInformationMessage, {"", ""}, kNotStored),
        Property(kPlayFlag, 1, kNotStored, kPlayFlags),
    };
    std::apply([&iVisit](const auto&... iProperty) { (iVisit(iProperty), ...); }, properties);
}

QoUnknownPtr<KryBexDataBlock> CreateSettingsBlock() {
    KryBexDataBlockFactory factory;
    ForEachProperty([&factory]<class T>(const Property<T>& iProperty) {
        factory.AddProperty(iProperty.setting.name, kBoxedTypeName<T>, kReadWrite, "",
                            QoBoxer<T>::Box(iProperty.defaultValue), kVisible, kNotAdvanced, "");
    });
    return factory.CreateDataBlock();
}

KrySysPreferenceRepository& Preferences() {
    return *KrySysPreferenceRepository::GetPreferenceRepository(kRepositoryName);
}

template <class T>
bool ReadStored(const char* iKey, T& oValue) {
    return Preferences().ReadPreference(iKey, oValue);
}

template <class T>
void Store(const char* iKey, const T& iValue) {
    Preferences().WritePreference(iKey, iValue);
}

// The one list that is stored is the image source, and its length has a key of its own.

bool ReadStored(const char* iKey, KryListOfKryUnicodeString& oImageSource) {
    int size = 0;
    return ReadStored(kImageSourceSizeKey, size) && size > 0 && Preferences().ReadPreference(iKey, size, oImageSource);
}

void Store(const char* iKey, const KryListOfKryUnicodeString& iImageSource) {
    Store(kImageSourceSizeKey, iImageSource.Size());
    if (!iImageSource.IsEmpty())
        Preferences().WritePreference(iKey, iImageSource);
}

/// The file may have been edited, or written by a version that took such values: every run would start with it.
template <class T>
void TellUnworkableStoredValue(const Property<T>& iProperty, const T& iValue) {
    if constexpr (std::is_arithmetic_v<T>) {
        const KryUnicodeString outcome = "the value stored in " + Preferences().GetFilePath() +
                                         " is not used, and the setting starts at " + InWords(iProperty.defaultValue);
        qoRecordRefusedSetting(iProperty.preferenceKey, InWords(iValue), iProperty.range.inWords,
                               outcome.ConvertToChar());
    }
}

/// Refuses, and tells why, a value of another type and one with which its setting cannot work, before it is stored.
HRESULT VetSetting(const KryBexPropertyDescription& iProperty, const KryBaseUnknown_var& iValue) {
    HRESULT verdict = S_OK;
    ForEachProperty([&iProperty, &iValue, &verdict]<class T>(const Property<T>& iSetting) {
        if (iProperty.name != iSetting.setting.name)
            return;
        const T* const value = QoBoxer<T>::Peek(iValue);
        if (!value) {
            qoRecordSettingOfAnotherType(iProperty.name, iValue, kBoxedTypeName<T>);
            verdict = E_INVALIDARG;
        } else if (!iSetting.Works(*value)) {
            if constexpr (std::is_arithmetic_v<T>)
                qoRecordRefusedSetting(iProperty.name, InWords(*value), iSetting.range.inWords);
            verdict = E_INVALIDARG;
        }
    });
    return verdict;
}

KryUnicodeString ImageSourcePart(const KryListOfKryUnicodeString& iProperties, int iPosition) {
    return QO_CHECK_AS(iProperties.Size() == 2, "imageSourceProperties.Size() == 2") ? iProperties[iPosition] : "";
}

} // namespace

HRESULT QoSUIScenarioMagicWindow::RegisterConfigurationParameters() {
    if (_hConfigParameters) {
        PublishAvailableCameras();
    } else {
        _hConfigParameters = CreateSettingsBlock();
        _hConfigParameters->SetVetter(&VetSetting);
        // Nothing listens yet, so the stored values cause no reactions.
        LoadPreferences();
    }
    const auto handler = qoMethodHandler(this, &QoSUIScenarioMagicWindow::OnConfigurationPropertiesChanged);
    _hConfigParameters->AddHandler(KryBexDataBlock::PropertiesChanged(), handler.Get());
    return S_OK;
}

void QoSUIScenarioMagicWindow::PublishAvailableCameras() {
    const KryListOfKryUnicodeString cameras = GetAvailableCameras();
    if (cameras.IsEmpty())
        Write(kVideoCameraEnableFlag, 0);
    Write(kAvailableVideoCameras, cameras);
}

void QoSUIScenarioMagicWindow::LoadPreferences() {
    ForEachProperty([this](const auto& iProperty) {
        auto value = iProperty.defaultValue;
        if (!iProperty.preferenceKey || !ReadStored(iProperty.preferenceKey, value))
            return;
        if (iProperty.Works(value))
            Write(iProperty.setting, value);
        else
            TellUnworkableStoredValue(iProperty, value);
    });
    // The file may have been edited, or written by another version: a calibration that would leave the camera without
    // a viewing angle is not taken, and the camera stays uncalibrated.
    const KryUnicodeString calibration = Read(kCameraCalibrationParameters);
    if (const KryUnicodeString why = WhyCalibrationGivesNoAngle(calibration); !why.IsEmpty()) {
        QO_REPORT(("The camera's calibration \"" + calibration + "\" in " + Preferences().GetFilePath() + " (" +
                   kCalibrationParametersKey + ") is not used: " + why +
                   ". Calibrate the camera again, or remove that line.")
                      .Utf8()
                      .c_str());
        Write(kCameraCalibrationParameters, KryUnicodeString());
    }
}

void QoSUIScenarioMagicWindow::SavePreferences() const {
    if (!_hConfigParameters)
        return;
    ForEachProperty([this](const auto& iProperty) {
        if (iProperty.preferenceKey)
            Store(iProperty.preferenceKey, Read(iProperty.setting));
    });
    // The next run would not know to undo the rate of an unfinished calibration.
    if (m_savedRefreshRate)
        Store(kImageRefreshRateKey, *m_savedRefreshRate);
    QO_CHECK(SUCCEEDED(Preferences().SaveRepository()));
}

unsigned int QoSUIScenarioMagicWindow::GetBackgroundRenderingMode() const {
    return Read(kVideoBackgroundFlag) > 0 ? 1 : 0;
}

void QoSUIScenarioMagicWindow::SetBackgroundRenderingMode(unsigned int iActivateBG) {
    if (QO_CHECK((iActivateBG == 0) || (iActivateBG == 1)))
        Write(kVideoBackgroundFlag, static_cast<int>(iActivateBG));
}

unsigned int QoSUIScenarioMagicWindow::GetMirrorMode() const {
    return Read(kVideoMirrorFlag) > 0 ? 1 : 0;
}

void QoSUIScenarioMagicWindow::SetMirrorMode(unsigned int iActivateMirror) {
    if (QO_CHECK((iActivateMirror == 0) || (iActivateMirror == 1)))
        Write(kVideoMirrorFlag, static_cast<int>(iActivateMirror));
}

int QoSUIScenarioMagicWindow::GetCameraCalibrationMode() const {
    return Read(kCameraCalibrationMode);
}

void QoSUIScenarioMagicWindow::SetCameraCalibrationMode(bool iIsCalibrating) {
    if (iIsCalibrating == m_isCalibrating)
        return;
    // With the flag set first, the reactions find nothing to start or stop.
    m_isCalibrating = iIsCalibrating;
    m_patternsDetected = 0;
    Write(kCameraCalibrationMode, iIsCalibrating ? 1 : 0);
}

void QoSUIScenarioMagicWindow::SetMarkerSize(int iSize) {
    if (QO_CHECK(iSize > 0))
        Write(kMarkerSize, iSize);
}

void QoSUIScenarioMagicWindow::SetMarkerName(const KryUnicodeString& iName) {
    if (QO_CHECK(iName.GetLengthInChar() > 0))
        Write(kMarkerName, iName);
}

double QoSUIScenarioMagicWindow::GetVirtualModelScale() const {
    return Read(kModelScale, 1.0);
}

KryListOfKryUnicodeString QoSUIScenarioMagicWindow::GetImageSourceProperties() const {
    return Read(kImageSource, {"", ""});
}

KryUnicodeString QoSUIScenarioMagicWindow::GetImageSourceType() const {
    return ImageSourcePart(GetImageSourceProperties(), 1);
}

KryUnicodeString QoSUIScenarioMagicWindow::GetImageSourceName() const {
    return ImageSourcePart(GetImageSourceProperties(), 2);
}

void QoSUIScenarioMagicWindow::SetInformationMessage(const KryUnicodeString& iText, const KryUnicodeString& iKind) {
    Write(kInformationMessage, {iKind, iText});
}
