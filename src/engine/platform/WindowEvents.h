#pragma once

namespace engine {

class Window;
class World;

/// Tells the world what happened in the window since the last call. The mouse is a finger, Esc is the back key,
/// minimising is a pause and closing asks to quit.
void PumpWindowEvents(const Window& window, World& world);

}  // namespace engine
