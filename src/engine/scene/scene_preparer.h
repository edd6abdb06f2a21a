#pragma once
// Background loading that means something: the next scene is built once into a scratch world
// where nothing wakes (no Awake, no Start, no sound), every picture it would draw is asked
// for at its drawn size on the picture workers, and the scratch world is thrown away. The
// loading screen keeps animating meanwhile; the switch builds the real scene, whose pictures
// are then ready. Scene builders must therefore only build (see README.md).

#include "engine/core/world.h"

namespace tisa::engine {

class Renderer;
class SceneRegistry;

// The preparer a World uses for LoadSceneAsync; `registry` and `renderer` must outlive it.
World::ScenePreparer MakeScenePreparer(const SceneRegistry& registry, Renderer& renderer);

}  // namespace tisa::engine
