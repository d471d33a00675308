#pragma once

#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIMarker.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "platform/devcore/ar/QoSimulatedCamera.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/pixkit/KryPixelImageManager.h"
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/Pictures.h"
#include "support/TestMain.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

/// A registered magic window with its default settings, seen through its interface, and a marker tracker.
class MagicWindowFixture : public testing::Test {
protected:
    static constexpr const char* kCalibration = "640 480 500 240 320 240 0 0 0 0 0 0 0";
    static constexpr float kTypicalAngle = 23.962489F;
    static constexpr float kCalibratedAngle = 45.0F;

    static QoISUIScenarioMagicWindow_var NewWindow() {
        return QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMagicWindow::kIID, "");
    }

    static QoUnknownPtr<KryPixelImage> Picture(int iWidth, int iHeight, std::uint8_t iGrey = 0) {
        const auto image = KryPixelImage::Create(iWidth, iHeight, KryPixelFormat::Luminance);
        image->SetPixels(std::vector<std::uint8_t>(image->GetPixels().size(), iGrey));
        return image;
    }

    /// A directory of pictures, of which the first is 1 pixel wide, the second 2, and so on.
    static KryUnicodeString WritePictures(std::size_t iCount) {
        for (std::size_t width = 1; width <= iCount; ++width) {
            WriteTestFile("views/" + std::to_string(width) + ".bmp", GreyBitmap(static_cast<int>(width), 1, 'x'));
        }
        return WriteTestFile("views/notes.txt", "").parent_path().string();
    }

    /// What the viewer has behind its scene; null for no image.
    QoUnknownPtr<KryPixelImage> Background() const {
        if (viewer.Window().GetOverloadCount() == 0)
            return {};
        return KryPixelImageManager::GetInstance().Find(QoInfiniteEnvShaderBgOverload::kImageName);
    }

    template <class T>
    T Get(const KryBexPropertyKey<T>& iSetting) const {
        return *iSetting.Read(window->GetConfigurationParameters());
    }

    /// Writes through the block, as an application does, and answers what the block answers.
    template <class T>
    HRESULT Write(const KryBexPropertyKey<T>& iSetting, const std::type_identity_t<T>& iValue) {
        return iSetting.Write(window->GetConfigurationParameters(), iValue);
    }

    template <class T>
    void Set(const KryBexPropertyKey<T>& iSetting, const std::type_identity_t<T>& iValue) {
        EXPECT_TRUE(SUCCEEDED(Write(iSetting, iValue)));
    }

    QoUnknownPtr<KryBexDataBlock> Settings() const {
        return qoCast<KryBexDataBlock>(window->GetConfigurationParameters());
    }

    QoISUIPhysicalEnvironment_var Room() const { return window->GetInteractionContext()->GetPhysicalEnvironment(); }

    /// Adds the marker, activates the scenario, and has the marker seen without rotation.
    void StartTracking() {
        marker = window->CreateMarker("Pattern");
        EXPECT_EQ(window->AddMarker(marker), S_OK);
        EXPECT_EQ(window->Activate(viewer.Get()), S_OK);
        tracker.SeeMarker(PoseAt(0.1, 0.2, 0.5));
    }

    KryMathPoint MarkerPosition() const { return marker->GetPhysicalLocalMatrix().GetOrigin(); }

    HRESULT Frame(QoTicks iElapsed = 16) { return viewer->RunFrame(iElapsed); }

    QoSimulatedMarkerTracker tracker;
    TestViewer viewer;
    QoISUIScenarioMagicWindow_var window = NewWindow();
    QoISUIMarker_var marker;
};
