/*
 * Builds an assembly around a fresh Kry3DBagRep leaf, hung below a new material node by HangUncut.
 */
#include "rendering/QoSUIAmbianceBagRepAssembly.h"

QoUnknownPtr<QoSUIAmbianceBagRepAssembly> QoSUIAmbianceBagRepAssembly::Create() {
    return qoAdopt(new QoSUIAmbianceBagRepAssembly);
}

QoSUIAmbianceBagRepAssembly::QoSUIAmbianceBagRepAssembly() : QoSUIUncutBagRepAssembly(Kry3DBagRep::CreateRep()) {
    HangUncut(CreateMaterialNode(), m_leafRep);
}
