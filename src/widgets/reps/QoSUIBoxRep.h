#pragma once

#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "widgets/manipulators/QoNRBox.h"
#include "widgets/reps/QoRepColor.h"

/// A coloured box that cannot be picked: the panel behind a widget.
class PELORN_EXPORT QoSUIBoxRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoSUIBoxRep, Kry3DFinalBagRep)

public:
    explicit QoSUIBoxRep(const QoNRBox& iBox);

    HRESULT SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild);
    HRESULT SetBox(const QoNRBox& iBox, bool iRebuild);

    /// Replaces the faces by ones that show the present settings.
    HRESULT Build();

private:
    ~QoSUIBoxRep() override = default;

    QoRepColor m_color = kTranslucentWhite;
    QoNRBox m_box;
    KryRepOwner<KrySurfacicRep> m_faces;
};
