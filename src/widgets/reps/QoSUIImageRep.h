#pragma once

#include "core/Export.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/syskit/KryUnicodeString.h"

/// An icon or texture of the installation on a rectangle in the XY plane, centred on the origin and facing +Z.
/// Without such a PNG file the rectangle is translucent white.
class PELORN_EXPORT QoSUIImageRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoSUIImageRep, Kry3DFinalBagRep)

public:
    /// @param iImageName a file name with its extension
    QoSUIImageRep(float iWidth, float iHeight, KryUnicodeString iImageName);

    const KryUnicodeString& ImageName() const { return m_imageName; }

    HRESULT SetSize(float iWidth, float iHeight);
    /// S_FALSE when unchanged.
    HRESULT SetImageName(const KryUnicodeString& iImageName);
    /// From 0, which shows the image as it is, to 1.
    HRESULT SetTransparency(float iTransparency);

    /// Replaces the rectangle by one that shows the present settings.
    HRESULT Build();

private:
    ~QoSUIImageRep() override = default;

    float m_width;
    float m_height;
    KryUnicodeString m_imageName;
    float m_transparency = 0.0F;
    KryRepOwner<KrySurfacicRep> m_quad;
};
