#pragma once

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Modules/ZAVT_Rotor.h"

namespace GravenfoldGames::ZAVT::QA {

/// A rig is assembled while it is inactive, so that its hub and modules are created with their final settings.
inline SceneObject& CreateInactive(Scene& scene, std::string name, const Transform& pose) {
    SceneObject& object = scene.CreateObject(std::move(name), pose);
    object.SetActive(false);
    return object;
}

inline void AddFuselage(SceneObject& aircraft) {
    aircraft.Add<BoxCollider>({.size = {2.0f, 2.0f, 6.0f}});
}

inline void AddMainRotor(SceneObject& aircraft) {
    aircraft.CreateChild("MainRotor", {{0.0f, 1.5f, 0.0f}}).Add<ZAVT_Rotor>();
}

}  // namespace GravenfoldGames::ZAVT::QA
