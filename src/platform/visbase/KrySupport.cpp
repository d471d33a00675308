/*
 * Keeps a drawing surface's size and its set of active algorithms, and unregisters the renderer's
 * side from the shared repository on destruction.
 */
#include "platform/visbase/KrySupport.h"

#include "platform/visbase/QoVPAlgoRepository.h"

l_KrySupport::~l_KrySupport() {
    QoVPAlgoRepository::Instance()->UnregisterAll(this);
}

void l_KrySupport::ActivateAlgo(VisAlgo iAlgo, bool iOn) {
    if (iOn)
        m_algos.insert(iAlgo);
    else
        m_algos.erase(iAlgo);
}

void KrySupport::SetSize(float iWidth, float iHeight) {
    m_viewport.width = iWidth;
    m_viewport.height = iHeight;
}
