// Creates the player, monster or NPC that has come into view, dresses its plate and enters it in its
// registry.
#pragma once

class gameActor;
class netMessage;

namespace map_protocol {
struct ActorInView;
}

// Null when the id is in use already.
gameActor* admitActor(const netMessage& message, const map_protocol::ActorInView& record);
