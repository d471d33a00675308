/*
 * Lends out the one transaction object of a graph, through which an actor enters the graph's map
 * and the viewpoint's bag together. Registering needs two steps first: CreateVisuTransaction, then
 * CreateSceneTransaction.
 */
#include "platform/visbase/KrySceneGraph.h"

#include "platform/scenekit/Kry3DBagRep.h"

bool KrySGVisuTransaction::CreateSceneTransaction() {
    return !std::exchange(m_sceneIsOpen, true);
}

KryActorId KrySGVisuTransaction::RegisterActor(Kry3DRep* iRep) {
    // Shared by all graphs, so an id from one never matches an actor of another; the first id is
    // 1.
    static KryActorId lastId = kNoActor;
    if (!iRep || !m_sceneIsOpen)
        return kNoActor;
    m_graph.m_actors[++lastId].rep = iRep;
    m_graph.m_bag.AddChild(iRep);
    return lastId;
}

void KrySGVisuTransaction::UnregisterActor(KryActorId iId) {
    if (const auto actor = m_graph.m_actors.extract(iId))
        m_graph.m_bag.RemoveChild(actor.mapped().rep.As<Kry3DRep>());
}

KryVisActorProperties KrySGVisuTransaction::GetActorProperties(KryActorId iId) const {
    const auto actor = m_graph.m_actors.find(iId);
    return actor == m_graph.m_actors.end() ? KryVisActorProperties() : actor->second.properties;
}

void KrySGVisuTransaction::SetActorProperties(KryActorId iId, const KryVisActorProperties& iProperties) {
    if (const auto actor = m_graph.m_actors.find(iId); actor != m_graph.m_actors.end())
        actor->second.properties = iProperties;
}

KrySGVisuTransaction* KrySceneGraph::CreateVisuTransaction() {
    return std::exchange(m_transactionIsOpen, true) ? nullptr : &m_transaction;
}

void KrySceneGraph::CloseTransaction(KrySGVisuTransaction* ioTransaction) {
    if (ioTransaction != &m_transaction)
        return;
    // Closes a scene transaction left open as well; otherwise the next borrower's
    // CreateSceneTransaction would return false.
    m_transaction.CloseSceneTransaction();
    m_transactionIsOpen = false;
}
