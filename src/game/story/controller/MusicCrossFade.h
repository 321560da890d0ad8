#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class MyInk;

/// Hands the story's music and melody over to an overlay's own music, or back. The side that leaves falls a step a
/// frame until it is silent (the story's sources then pause, the overlay's stops), and the other rises twice as fast.
///
/// Run it with `Restart` on one owner: a new hand-over stops the one under way, so that the two never pull the
/// volumes against each other.
engine::Routine CrossFadeMusic(engine::Ref<engine::Component> owner, engine::Ref<MyInk> story,
                               engine::Ref<engine::AudioSource> overlay, bool toOverlay);

}  // namespace game
