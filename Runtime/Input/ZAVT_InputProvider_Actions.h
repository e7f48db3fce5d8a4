#pragma once

#include "Platform/Input/ActionAsset.h"
#include "Runtime/Input/IZAVT_InputProvider.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_InputConfig;

/// The default provider. It reads these actions of its module's asset, of which those in brackets may be missing:
///
///     "Flight"  axes Collective, Pedals; vectors Cyclic, [CyclicDelta]; button EngineToggle
///     "Camera"  vector Look; buttons FreeLook, CameraSwitch; axes [Zoom], [ZoomAxis]
///     "Demo"    buttons [RestartDemo], [ToggleHUD]
///
/// CyclicDelta, Look and Zoom are amounts per frame, as a mouse gives them. ZoomAxis is a rate.
class ZAVT_InputProvider_Actions final : public IZAVT_InputProvider {
public:
    static constexpr float ZoomAxisRate = 8.0f;  ///< zoom per second at full deflection

    bool IsReady() const override { return ready; }
    void Initialize(ZAVT_InputManager* module) override;
    void SetMapEnabled(ZAVT_InputChannel channel, bool enabled) override;
    void Tick(float unscaledDeltaTime) override;
    ZAVT_InputState Consume() override;
    void ResetState() override;
    void Dispose() override;

private:
    void Bind();
    void LogError(std::string_view pattern) const;
    void ReadCyclic(const ZAVT_InputConfig* config, float dt);
    void GatherLookAndZoom(const ZAVT_InputConfig* config, float dt);
    void LatchPresses();
    void ClearGathered();

    Ref<ZAVT_InputManager> owner;
    std::shared_ptr<ActionAsset> asset;  ///< keeps the maps and actions alive
    Ref<ActionMap> flightMap, cameraMap, demoMap;
    Ref<Action> collectiveA, pedalsA, cyclicA, cyclicDeltaA, engineToggleA;
    Ref<Action> lookA, freeLookA, cameraSwitchA, zoomA, zoomAxisA;
    Ref<Action> restartA, toggleHudA;
    bool ready = false;

    Vec2 cyclicAccum{0.0f};  ///< -1..1; the mouse's share of the cyclic, a stick on a soft spring

    // The latest levels
    float curCollective = 0.0f;
    float curPedals = 0.0f;
    Vec2 curCyclic{0.0f};
    bool curFreeLook = false;

    // Gathered since the previous `Consume`
    Vec2 lookBuffer{0.0f};
    float zoomBuffer = 0.0f;
    bool engineEdge = false;
    bool cameraSwitchEdge = false;
    bool restartEdge = false;
    bool toggleHudEdge = false;
};

}  // namespace GravenfoldGames::ZAVT
