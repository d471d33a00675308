#pragma once

#include "platform/scenekit/Kry3DBagRep.h"

/// Tells the renderer to treat the contents of a filter bag in some special way.
class KryVisFilter : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryVisFilter, KryBaseUnknown)
};

/// Draws the contents in one view mode, whatever the viewer's.
class KryVisRepViewModeFilter final : public KryVisFilter {
    KRY_DECLARE_CLASS(KryVisRepViewModeFilter, KryVisFilter)

public:
    /// Shaded, with materials and textures.
    static constexpr int kMaterialViewMode = 8;

    static QoUnknownPtr<KryVisRepViewModeFilter> Create(int iViewMode) {
        return qoAdopt(new KryVisRepViewModeFilter(iViewMode));
    }

    int GetViewMode() const { return m_viewMode; }

private:
    explicit KryVisRepViewModeFilter(int iViewMode) : m_viewMode(iViewMode) {}

    int m_viewMode;
};

/// A bag that holds filters for the renderer.
class Kry3DFilterBagRep final : public Kry3DBagRep {
    KRY_DECLARE_CLASS(Kry3DFilterBagRep, Kry3DBagRep)

public:
    static Kry3DFilterBagRep* CreateRep() { return new Kry3DFilterBagRep; }

    void AddFilter(QoUnknownPtr<KryVisFilter> iFilter) { m_filters.push_back(std::move(iFilter)); }
    void RemoveFilter(const KryVisFilter* iFilter) {
        std::erase_if(m_filters, [iFilter](const auto& iHeld) { return iHeld.Get() == iFilter; });
    }
    void EmptyFilters() { m_filters.clear(); }
    const std::vector<QoUnknownPtr<KryVisFilter>>& GetFilters() const { return m_filters; }

private:
    std::vector<QoUnknownPtr<KryVisFilter>> m_filters;
};
