#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::ZAVT_ObjectQuery {

/// Every live component of that type in the scene.
template <class T>
std::vector<Ref<T>> FindAll(const Scene& scene, bool includeInactive) {
    return scene.FindAll<T>(includeInactive ? Include::Inactive : Include::ActiveOnly);
}

}  // namespace GravenfoldGames::ZAVT::ZAVT_ObjectQuery
