/*
 * Gives senders and listeners a shared set of static events, so that neither needs to know the
 * other. Each Send method calls its event directly and passes its arguments on unchanged; nothing
 * is queued or checked here.
 */
#pragma once

#include "engine/core/Event.h"

#include <string>

class Node;

// Game-wide events with typed arguments, beside the message bus.
class EventManager {
public:
    using PlayerGroupMoveDelegate = Event<Ref<Node>, Ref<Node>>;
    using SoldiersGroupDelegate = Event<Ref<Node>>;
    using ShowCatapultDelegate = Event<>;
    using CommonDelegate = Event<const std::string&>;
    using AddSodliderGroupToSelfCampDelegate = Event<int>;

    // Inline, so that all files including this header share one instance.
    static inline PlayerGroupMoveDelegate PlayerGroupMoveEvent;
    static inline SoldiersGroupDelegate soldiersGroupMoveEvent;
    static inline SoldiersGroupDelegate soldiersGroupStartMoveEvent;
    static inline ShowCatapultDelegate ShowCatapultEvent;
    static inline CommonDelegate CommonEvent;
    static inline AddSodliderGroupToSelfCampDelegate AddSodliderGroupToCampEvent;

    // Both arguments have the same type, so swapping them would still compile.
    static void SendPlayerGroupMoveEvent(Ref<Node> moveTran, Ref<Node> targetTram)
    {
        PlayerGroupMoveEvent(moveTran, targetTram);
    }
    static void SendSoldiersGroupMoveEvent(Ref<Node> moveTran) { soldiersGroupMoveEvent(moveTran); }
    static void SendSoldiersGroupStartMoveEvent(Ref<Node> moveTran) { soldiersGroupStartMoveEvent(moveTran); }
    static void SendShowCatapultEvent() { ShowCatapultEvent(); }
    // One event carries all keys, so a listener must compare eventKey to pick out its own.
    static void SendCommonEvent(const std::string& eventKey) { CommonEvent(eventKey); }
    static void SendAddSodliderGroupToCampEvent(int soldierId) { AddSodliderGroupToCampEvent(soldierId); }
};
