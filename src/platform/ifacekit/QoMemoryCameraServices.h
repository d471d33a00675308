#pragma once

#include "platform/ifacekit/QoICameraServices.h"

#include <vector>

/// Camera services for a host without a document of its own. The desktop knows every camera, also those of VR.
class QoMemoryCameraServices final : public QoICameraServices {
    KRY_DECLARE_CLASS(QoMemoryCameraServices, QoICameraServices)

public:
    /// New services without cameras, which are the instance for as long as they are held.
    [[nodiscard]] static QoUnknownPtr<QoMemoryCameraServices> Install();

    void GetCameras(bool iVR, KryListValQoCameraData& ioCameras) const override;
    /// The icon is not kept: the camera's type tells it.
    void CreateCamera(const KryUnicodeString& iIcon, const KryUnicodeString& iName,
                      const QoCameraData& iCamera) override;
    /// Deletes every camera of that name.
    void DeleteCamera(const KryUnicodeString& iName) override;
    void Terminate() override { ++m_terminationCount; }
    bool UseAlternateMenuButton() const override { return m_alternateMenuButton; }
    void SetProductExploreMode(bool iOn) override { m_productExplore = iOn; }

    /// @name For the host
    /// @{
    void AddDesktopCamera(QoCameraData iCamera);
    void SetAlternateMenuButton(bool iAlternate) { m_alternateMenuButton = iAlternate; }
    bool IsProductExploreMode() const { return m_productExplore; }
    int TerminationCount() const { return m_terminationCount; }
    /// @}

private:
    struct Record {
        QoCameraData camera;
        bool madeInVR;
    };

    QoMemoryCameraServices() = default;

    std::vector<Record> m_records;
    bool m_alternateMenuButton = false;
    bool m_productExplore = false;
    int m_terminationCount = 0;
};
