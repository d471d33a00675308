#pragma once

#include "platform/scenekit/KryRepWeakRef.h"

#include <cstdint>
#include <map>

class Kry3DBagRep;
class Kry3DRep;
class KrySceneGraph;

using KryActorId = std::uint32_t;
inline constexpr KryActorId kNoActor = 0;

/// How an actor takes part in lighting. Only a renderer interprets it.
struct KryVisActorProperties {
    bool castsShadows = true;
    bool receivesShadows = true;
    bool isReflected = true;
    bool reflects = true;

    void SetShadowMode(bool iCasts, bool iReceives) {
        castsShadows = iCasts;
        receivesShadows = iReceives;
    }

    void SetReflectionMode(bool iIsReflected, bool iReflects) {
        isReflected = iIsReflected;
        reflects = iReflects;
    }
};

/// The means to change a scene graph's actors, lent from CreateVisuTransaction to CloseTransaction.
class KrySGVisuTransaction {
public:
    /// Actors can be registered while a scene transaction is open. False when one is open already.
    bool CreateSceneTransaction();
    void CloseSceneTransaction() { m_sceneIsOpen = false; }

    /// Shows the rep in the viewpoint. No id is given twice; kNoActor for null, or without a scene transaction.
    KryActorId RegisterActor(Kry3DRep* iRep);
    /// Takes the actor's rep out of the viewpoint. Ignores an unknown id.
    void UnregisterActor(KryActorId iId);

    /// The defaults for an unknown id.
    KryVisActorProperties GetActorProperties(KryActorId iId) const;
    void SetActorProperties(KryActorId iId, const KryVisActorProperties& iProperties);

private:
    friend class KrySceneGraph;

    explicit KrySGVisuTransaction(KrySceneGraph& ioGraph) : m_graph(ioGraph) {}

    KrySceneGraph& m_graph;
    bool m_sceneIsOpen = false;
};

/// The actors of a 3D viewpoint: those of its reps that have lighting properties of their own.
class KrySceneGraph {
public:
    struct Actor {
        KryRepWeakRef rep;
        KryVisActorProperties properties;
    };

    /// @param ioBag the viewpoint's, under which the actors hang
    explicit KrySceneGraph(Kry3DBagRep& ioBag) : m_bag(ioBag) {}
    KrySceneGraph(const KrySceneGraph&) = delete;

    /// Null while another is open.
    KrySGVisuTransaction* CreateVisuTransaction();
    void CloseTransaction(KrySGVisuTransaction* ioTransaction);

    const std::map<KryActorId, Actor>& GetActors() const { return m_actors; }

private:
    friend class KrySGVisuTransaction;

    Kry3DBagRep& m_bag;
    std::map<KryActorId, Actor> m_actors;
    KrySGVisuTransaction m_transaction{*this};
    bool m_transactionIsOpen = false;
};
