#include "Runtime/Core/ZAVT_Helicopter.h"

#include "Platform/Scene/Scene.h"
#include "Runtime/Core/ZAVT_BoundaryZone.h"

namespace GravenfoldGames::ZAVT {

namespace {

constexpr std::size_t UsualModuleCount = 16;
constexpr std::size_t UsualPendingCount = 4;

bool Contains(const std::vector<Ref<ZAVT_Module>>& list, const Ref<ZAVT_Module>& module) {
    return std::ranges::find(list, module) != list.end();
}

}  // namespace

ZAVT_Helicopter::ZAVT_Helicopter(Settings authored) : settings(std::move(authored)) {
    modules.reserve(UsualModuleCount);
    pendingAdds.reserve(UsualPendingCount);
    pendingRemovals.reserve(UsualPendingCount);
    impacts.reserve(MaxBufferedImpacts);
}

void ZAVT_Helicopter::OnCreate() {
    rigid = Object().Find<GravenfoldGames::RigidBody>();
    physics = &GetScene().Service<Physics>();
    ApplyRigidBodyTuning();
    DiscoverModules();
    RecomputeTelemetry();
}

void ZAVT_Helicopter::ApplyRigidBodyTuning() {
    if (!rigid) return;
    const ZAVT_FlightConfig* config = FlightConfig().get();
    if (!config) return rigid->SetInterpolation(BodyInterpolation::Interpolate);

    rigid->SetMass(config->Mass());
    rigid->SetLinearDamping(config->LinearDamping());
    rigid->SetAngularDamping(config->AngularDamping());
    rigid->SetSolverIterations(config->SolverIterations());
    rigid->SetMaxAngularVelocity(config->MaxAngularVelocity());
    rigid->SetInterpolation(config->Interpolation());
}

void ZAVT_Helicopter::DiscoverModules() {
    // Collected first, because a module may change the tree when it is initialised.
    std::vector<Ref<ZAVT_Module>> found;
    found.reserve(UsualModuleCount);
    Object().ForEachInTree<ZAVT_Module>(Include::Inactive, [&](ZAVT_Module& module) { found.emplace_back(module); });
    for (const auto& module : found) RegisterModule(module);
}

void ZAVT_Helicopter::RegisterModule(const Ref<ZAVT_Module>& module) {
    if (!module) return;
    if (std::erase(pendingRemovals, module) > 0) return;
    if (Contains(modules, module) || Contains(pendingAdds, module)) return;

    module->Initialize(*this);
    if (dispatching) {
        pendingAdds.push_back(module);
    } else {
        InsertSorted(module);
    }
}

void ZAVT_Helicopter::UnregisterModule(const Ref<ZAVT_Module>& module) {
    std::erase(pendingAdds, module);
    if (!dispatching) {
        std::erase(modules, module);
        std::erase(pendingRemovals, module);
    } else if (Contains(modules, module) && !Contains(pendingRemovals, module)) {
        pendingRemovals.push_back(module);
    }
}

void ZAVT_Helicopter::InsertSorted(const Ref<ZAVT_Module>& module) {
    const int order = module->TickOrder();
    auto place = modules.end();
    while (place != modules.begin() && (!place[-1] || place[-1]->TickOrder() > order)) --place;
    modules.insert(place, module);
}

void ZAVT_Helicopter::FlushPendingModuleChanges() {
    if (std::exchange(pruneScheduled, false)) std::erase_if(modules, [](const auto& module) { return !module; });

    for (const auto& module : pendingRemovals) std::erase(modules, module);
    pendingRemovals.clear();

    for (const auto& module : pendingAdds) {
        if (module) InsertSorted(module);
    }
    pendingAdds.clear();
}

template <class Visitor>
void ZAVT_Helicopter::Dispatch(Visitor visit) {
    if (pruneScheduled || !pendingRemovals.empty() || !pendingAdds.empty()) FlushPendingModuleChanges();
    dispatching = true;
    const ScopeExit done([this] { dispatching = false; });

    for (const auto& module : modules) {
        if (module) {
            visit(*module);
        } else {
            pruneScheduled = true;
        }
    }
}

void ZAVT_Helicopter::OnPhysicsStep() {
    bool dynamicsDone = false;
    Dispatch([&](ZAVT_Module& module) {
        if (!dynamicsDone && module.TickOrder() >= ZAVT_TickOrder::HubDynamics) {
            FixedDynamicsStep();
            dynamicsDone = true;
        }
        if (module.IsActiveAndEnabled()) module.OnFixedTick(FixedStep());
    });
    if (!dynamicsDone) FixedDynamicsStep();

    RecomputeTelemetry();
    impacts.clear();
}

void ZAVT_Helicopter::OnFrame() {
    TickModules(&ZAVT_Module::OnFrameTick);
}

void ZAVT_Helicopter::OnAfterFrame() {
    TickModules(&ZAVT_Module::OnLateTick);
}

void ZAVT_Helicopter::TickModules(void (ZAVT_Module::*hook)(float)) {
    Dispatch([hook, dt = Time().FrameTime()](ZAVT_Module& module) {
        if (module.IsActiveAndEnabled()) (module.*hook)(dt);
    });
}

void ZAVT_Helicopter::OnContactBegin(const Contact& contact) {
    if (!IsActiveAndEnabled() || impacts.size() >= MaxBufferedImpacts) return;

    const auto [point, normal] = contact.firstPoint.value_or(Contact::Point{Object().Position(), Axis::Up});
    impacts.emplace_back(glm::length(contact.relativeVelocity), glm::length(contact.impulse), point, normal);
}

void ZAVT_Helicopter::NotifyBoundaryEnter(const Ref<ZAVT_BoundaryZone>& zone) {
    if (zone) OnBoundaryEnter.Raise(*zone);
}

float ZAVT_Helicopter::CollectiveReaching01(float thrust01) const {
    constexpr int Samples = 64;
    return collectiveSamples.FirstTimeReaching(settings.flightConfig->CollectiveThrustCurve(), Samples, thrust01);
}

void ZAVT_Helicopter::RaiseEngineStateChanged(ZAVT_EngineState state) {
    engineState = state;
    OnEngineStateChanged.Raise(state);
}

void ZAVT_Helicopter::RaiseInputLockChanged(bool locked) {
    inputLocked = locked;
    OnInputLockChanged.Raise(locked);
}

}  // namespace GravenfoldGames::ZAVT
