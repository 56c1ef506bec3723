#pragma once

// Marks the engine layers that are whole screens of the game; it adds nothing to them.
class Scene {};
