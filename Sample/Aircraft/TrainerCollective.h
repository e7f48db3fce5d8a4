#pragma once

#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The collective of a trainer. The pilot's lever asks for a vertical speed, and this works the rotor's lever to fly
/// it. At rest the lever asks for a gentle sink while the aircraft is slow and for level flight once it is flying, so
/// letting go means the same high or low, fast or slow, and on the ground, where the skids take the weight. Its ends
/// ask for more than the rotor can give, so that held, they are the rotor's own lever fully up or down.
///
/// It reads the pilot from the input module and writes through `controls`. All three tick together, so the hub must
/// have registered them in that order: this one then takes the pilot's lever of the same step, and the commands of
/// `controls` stand over the pilot's. The cyclic and the pedals pass unchanged.
class TrainerCollective final : public ZAVT_Module {
public:
    struct Settings {
        Ref<ZAVT_InputManager> pilot{};
        Ref<ZAVT_ScriptedInput> controls{};
        float restingSink = 2.3f;   ///< m/s that a released lever settles to while slow: 450 ft/min
        float flyingSpeed = 12.0f;  ///< m/s from which a released lever holds its height
        float slowSpeed = 4.0f;     ///< m/s up to which a released lever sinks by `restingSink`
        /// m/s² at most by which a released lever gathers its sink. So little that a hover is a tap once a second.
        float settling = 0.2f;
        float braking = 1.0f;  ///< 1/s by which a released lever takes away a climb, beyond `settling`
    };

    explicit TrainerCollective(Settings authored) : settings(std::move(authored)) {}

    int TickOrder() const override { return ZAVT_TickOrder::Input; }
    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFixedTick(float fixedDt) override;

private:
    /// A restart puts the aircraft down somewhere else, where what it has learnt no longer holds.
    void Forget();
    /// m/s, positive up.
    float WantedClimb(float lever, float speed) const;
    /// m/s², positive up, from the climb that there is to the one that is wanted.
    float WantedAcceleration(float lever, float climb, float wanted) const;
    /// What the trim must still learn from the last step, which was asked for `asked` and gave `measured`.
    void LearnTrim(float asked, float measured, float fixedDt);
    /// The rotor's lever for a thrust of that many times the weight, -1..1; also whether it had to stop at an end.
    std::pair<float, int> LeverFor(float weights) const;

    Settings settings;

    /// m/s² that it has learnt to add for what it does not foresee, such as the drag of a lowered nose or the skids on
    /// the ground.
    float trim = 0.0f;
    float lastClimb = 0.0f;  ///< m/s, of the body at the last step
    float lastAsked = 0.0f;  ///< m/s², at the last step
    int lastEnd = 0;         ///< -1 or 1 if the last step's lever stood at that end, else 0
    bool hasLastStep = false;
};

}  // namespace GravenfoldGames::ZAVT::Sample
