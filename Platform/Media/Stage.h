#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

class Camera;
class MeshInstance;
class ParticleEmitter;
class Sky;
class SoundSource;

/// Everything in a world that can be seen or heard right now. A host reads it; without one it simply goes unobserved.
class Stage {
public:
    /// The enabled components of one kind, in the order in which they were enabled.
    template <class T>
    std::span<T* const> All() const {
        return std::get<std::vector<T*>>(cast);
    }

    /// Lets particles and sounds grow older by a scaled frame time.
    void Age(float dt);

private:
    template <class>
    friend class Staged;

    std::tuple<std::vector<Camera*>, std::vector<MeshInstance*>, std::vector<ParticleEmitter*>, std::vector<Sky*>,
               std::vector<SoundSource*>>
        cast;
};

/// A component that is on the stage for as long as it is enabled.
template <class Derived>
class Staged : public Component {
protected:
    void OnEnable() override { Peers().push_back(static_cast<Derived*>(this)); }
    void OnDisable() override { std::erase(Peers(), this); }

private:
    std::vector<Derived*>& Peers() const {
        return std::get<std::vector<Derived*>>(GetScene().template Service<Stage>().cast);
    }
};

}  // namespace GravenfoldGames
