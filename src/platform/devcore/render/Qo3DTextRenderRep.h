#pragma once

#include "platform/devcore/render/QoRenderRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/syskit/KryUnicodeString.h"

/// A line of text, centred on its pose and read from its +Z side. It is never picked.
class Qo3DTextRenderRep final : public QoRenderRep {
public:
    /// Null without a render target.
    /// @param iWithPlate whether a plate lies behind the text
    static QoUnknownPtr<Qo3DTextRenderRep> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode,
                                                  const KryUnicodeString& iText, bool iWithPlate,
                                                  const KryMathTransformation& iPose);
    /// An empty text on a plate.
    static QoUnknownPtr<Qo3DTextRenderRep> Create(Kry3DBagRep& ioParent);

    void Pose(const KryMathTransformation& iPose) { Root().SetMatrix(iPose); }
    KryMathTransformation Pose() const { return Root().GetPose(); }

    /// An empty text draws nothing, not even its plate.
    void Text(const KryUnicodeString& iText) { Change(m_text, iText); }
    const KryUnicodeString& Text() const { return m_text; }
    double TextWidth() const;

    void TextHeight(double iHeight) { Change(m_height, iHeight); }
    void TextColor(const KryColor& iColor) { Change(m_textColor, iColor); }
    /// The colour of the plate.
    void Color(const KryColor& iColor) { Change(m_plateColor, iColor); }

private:
    using QoRenderRep::QoRenderRep;

    /// Callers repeat their values every frame, so only a new one costs anything.
    template <class T>
    void Change(T& ioValue, const T& iNewValue) {
        if (ioValue == iNewValue)
            return;
        ioValue = iNewValue;
        Rebuild();
    }

    void Rebuild();

    static constexpr double kDefaultHeight = 10.0;
    static constexpr KryColor kDefaultPlateColor{32, 36, 44, 220};

    KryUnicodeString m_text;
    double m_height = kDefaultHeight;
    bool m_withPlate = true;
    KryColor m_textColor;
    KryColor m_plateColor = kDefaultPlateColor;
    KryRepOwner<Kry3DCustomRep> m_drawing;
};
