/*
 * Provides scenarios whose class names alone matter, and a tie through which a test can see what
 * was set on the wall one. Calls to the QoISUIScenarioWall setters land in the optional fields of
 * the target scenario, so an empty field means that its setter was not called.
 */
#pragma once

#include "core/QoISUIScenarioTie.h"
#include "platform/ifacekit/QoISUIScenarioWall.h"
#include "platform/objkit/QoOpt.h"
#include "support/TestScenario.h"

/// Scenarios that bear the names by which configurations tell the kinds apart, for tests below the scenarios layer.
namespace ScenarioKinds {

class QoSUIScenarioMultipipe final : public TestMultipipeScenario {
    QO_DECLARE_CLASS(QoSUIScenarioMultipipe, TestMultipipeScenario)
};

/// Keeps what it was given through QoISUIScenarioWall.
class QoSUIScenarioWall final : public TestScenario {
    QO_DECLARE_CLASS(QoSUIScenarioWall, TestScenario)

public:
    QoOpt<QoISUIScenarioWall::WallMode> wallMode;
    QoOpt<QoISUIScenarioWall::ScaleMode> scaleMode;
    QoOpt<double> modelScale;
};

class WallTie final : public QoISUIScenarioTie<QoSUIScenarioWall, QoISUIScenarioWall> {
    // The parameters are deduced so that one function serves fields of three different types. It
    // cannot fail, so the setters report S_OK for whatever value they get.
    static HRESULT Store(auto& oField, auto iValue) {
        oField = iValue;
        return S_OK;
    }

    HRESULT SetWallMode(WallMode iMode) override { return Store(Target().wallMode, iMode); }
    HRESULT SetScaleMode(ScaleMode iMode) override { return Store(Target().scaleMode, iMode); }
    HRESULT SetModelScale(double iScale) override { return Store(Target().modelScale, iScale); }

    // Reading back is refused and the output argument stays untouched; tests read the scenario's
    // fields instead.
    HRESULT GetWallMode(WallMode&) const override { return E_NOTIMPL; }
    HRESULT GetScaleMode(ScaleMode&) const override { return E_NOTIMPL; }
    HRESULT GetModelScale(double&) const override { return E_NOTIMPL; }
    HRESULT GetScreenIndex(unsigned int&) const override { return E_NOTIMPL; }
    HRESULT SetScreenIndex(unsigned int) override { return E_NOTIMPL; }
};

// The binding is made as a side effect of initialising this constant. Being inline, it is one
// variable for the whole program, so Bind runs once however many sources include the header.
inline const bool kWallBound = KryModeler::Bind(QoSUIScenarioWall::ClassName(), QoISUIScenarioWall::MetaObject(),
                                                [](KryBaseUnknown*) -> KryBaseUnknown* { return new WallTie; });

} // namespace ScenarioKinds
