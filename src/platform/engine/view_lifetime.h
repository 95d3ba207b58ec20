#pragma once
// The renderer owns every texture made in it. When the director destroys its renderer,
// live textures are cut loose: they keep their size but no longer own an SDL texture, and
// draw nothing. The engine's own code reaches SDL textures only through liveHandle.
#include "platform/engine/texture.h"

namespace engine::internal {

// The texture's SDL handle, or null once its renderer is gone.
SDL_Texture* liveHandle(const Texture& texture);
void detachAllTextures();
void clearLabelCache();

}  // namespace engine::internal
