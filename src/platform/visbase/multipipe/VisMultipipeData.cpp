/*
 * Turns a multipipe configuration into one window per display, with slave viewpoints that stand in
 * for the viewer's masters. OpenDisplays fills the list in configuration order, and the lookups
 * then find entries by index, by window or by master. Before that the list is empty, so the
 * lookups answer null or -1.
 */
#include "platform/visbase/multipipe/VisMultipipeData.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"

KryGraphicWindow* VisMultipipeData::GetDisplayWindow(int iDisplay) const {
    const Display* const display = FindDisplay(iDisplay);
    return display ? display->window.Get() : nullptr;
}

int VisMultipipeData::GetDisplayIndex(const KryGraphicWindow* iWindow) const {
    for (int index = 0; index < GetDisplayWindowCount(); ++index) {
        if (m_displays[index].window == iWindow)
            return index;
    }
    return -1;
}

Kry3DViewpoint* VisMultipipeData::GetSlaveViewpoint(const Kry3DViewpoint* iMaster, int iDisplay) const {
    const Display* const display = FindDisplay(iDisplay);
    // A null master is refused before the search, since it would equal any weak master pointer
    // that reads as null.
    if (!iMaster || !display)
        return nullptr;
    for (const Slave& slave : display->slaves) {
        if (slave.master.Get() == iMaster)
            return slave.viewpoint.Get();
    }
    return nullptr;
}

VisMultipipeData::Size VisMultipipeData::GetRenderSize() const {
    // The first display is read even when a size was set, so the configuration must hold at least
    // one.
    const VisRect& first = m_configuration.GetDisplays().front().GetScreenRect();
    return m_renderSize.value_or(Size{first.width, first.height});
}

void VisMultipipeData::OpenDisplays(KryGraphicWindow& ioVirtualWindow,
                                    std::initializer_list<Kry3DViewpoint*> iMasters) {
    for (const VisDisplayProperties& properties : m_configuration.GetDisplays()) {
        // Entries are appended, so the list must be empty beforehand for indices to match the
        // configuration.
        Display& display = m_displays.emplace_back();
        display.window = qoMake<KryGraphicWindow>(ioVirtualWindow, properties.GetViewport());
        for (Kry3DViewpoint* const master : iMasters) {
            if (!master)
                continue;
            const auto slave = qoMake<Kry3DViewpoint>(*master);
            slave->AddRep(master->GetBag());
            display.slaves.push_back({master, slave});
        }
    }
}

const VisMultipipeData::Display* VisMultipipeData::FindDisplay(int iDisplay) const {
    return iDisplay >= 0 && iDisplay < GetDisplayWindowCount() ? &m_displays[iDisplay] : nullptr;
}
