// Must not compile: the renderers are a library below the game object and cannot see it.
#include "flow/game.h"
#include "view/renderers.h"
