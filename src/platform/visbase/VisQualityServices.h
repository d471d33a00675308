#pragma once

#include "platform/visbase/KryVuzViewer.h"

/// Tells a viewer's renderer to put frame rate before quality. Starts and stops nest.
class VisQualityServices {
public:
    static void StartVirtualRealityMode(KryVuzViewer& ioViewer) { ++ioViewer.m_virtualRealityUsers; }

    static void StopVirtualRealityMode(KryVuzViewer& ioViewer) {
        if (ioViewer.IsInVirtualRealityMode())
            --ioViewer.m_virtualRealityUsers;
    }
};
