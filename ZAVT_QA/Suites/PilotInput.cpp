/*
 * Feeds made-up keyboard and gamepad states to a stationary helicopter and checks what arrives at
 * its hub or in the pilot's current state. Each check queues a device state, waits a few physics
 * steps for it to pass through the actions, and only then reads the result. A queued state
 * describes the whole device, so controls it leaves out are released. The devices come from a
 * service of the scene, which is why the suites remove what they added and F-09 switches back on
 * the keyboards it disabled.
 */
#include "Platform/Input/Devices.h"
#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/RigParts.h"
#include "ZAVT_QA/SyntheticInput.h"
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

/// An aircraft that never moves, whose commands come the whole way: devices, actions, default provider, input module.
struct InputRig {
    Ref<ZAVT_Helicopter> heli;
    Ref<ZAVT_InputManager> pilot;
};

InputRig BuildInputRig(Scene& scene, std::string name, const Vec3& position) {
    // Stays inactive until the components, the config and the action asset are in place, so that
    // nothing wakes up without them.
    SceneObject& root = CreateInactive(scene, std::move(name), {position});
    AddFuselage(root);
    auto& hub = root.Add<ZAVT_Helicopter>();
    root.Add<ZAVT_Engine>();
    auto& pilot = root.Add<ZAVT_InputManager>();
    SetByName(hub, "flightConfig", MakeAsset<ZAVT_FlightConfig>());
    SetByName(pilot, "actionsAsset", BuildTestActionAsset());
    AddMainRotor(root);

    root.SetActive(true);
    // Forces do not move a kinematic body, so gravity and lift leave the rig in its place whatever
    // the commands are.
    hub.RigidBody()->SetKinematic(true);
    return {hub, pilot};
}

/// Keeps a hand on a real keyboard out of the measurement. Answers those that it disabled.
std::vector<Ref<Device>> DisableOtherKeyboards(const Devices& devices, const Keyboard& own) {
    std::vector<Ref<Device>> disabled;
    for (const auto& device : devices.All()) {
        // The suite's own keyboard is told apart by address. One that was already disabled is left
        // out of the list too, or the suite would switch it on at the end.
        if (device->Kind() != DeviceKind::Keyboard || device.get() == &own || !device->IsEnabled()) continue;
        device->SetEnabled(false);
        disabled.emplace_back(*device);
    }
    return disabled;
}

}  // namespace

// Keys and sticks reach the hub, one press toggles the engine once, and a lock silences a held key until it is lifted.
Routine ZAVT_TestHarness::SuiteF09(ZAVT_TestReport& report) {
    const InputRig r = BuildInputRig(GetScene(), "ZAVT_InputRig", {-500.0f, 30.0f, -500.0f});
    co_await WaitTicks(2);

    ZAVT_TestSuiteResult s{"F-09"};
    Devices& devices = GetScene().Service<Devices>();
    const Ref keyboard = devices.Add<Keyboard>();
    const Ref pad = devices.Add<Gamepad>();
    const std::vector<Ref<Device>> otherKeyboards = DisableOtherKeyboards(devices, *keyboard);
    co_await WaitTicks(2);

    SetKeyboard(*keyboard, {Key::W});
    co_await WaitTicks(4);
    AddCondition(s, "collectiveUpOnW", r.heli->Collective() > 0.5f);
    // Replaces the state with W in it, so W is lifted at the same moment and the two keys do not
    // cancel out.
    SetKeyboard(*keyboard, {Key::S});
    co_await WaitTicks(4);
    AddCondition(s, "collectiveDownOnS", r.heli->Collective() < -0.5f);
    SetKeyboard(*keyboard, {});
    co_await WaitTicks(3);

    SetGamepadRightStick(*pad, {1.0f, 0.0f});
    co_await WaitTicks(4);
    AddCondition(s, "cyclicFromGamepad", r.heli->Cyclic().x > 0.4f);
    SetGamepadRightStick(*pad, {0.0f, 0.0f});
    co_await WaitTicks(3);

    const ZAVT_EngineState before = r.heli->EngineState();
    // The key stays down for eight steps, which must count as one press. The suite has given no
    // engine command before, so engineToggleOnce also rests on the engine having been started by
    // itself: from a standstill, one press would not lead to Off or Shutdown.
    SetKeyboard(*keyboard, {Key::E});
    co_await WaitTicks(8);
    const ZAVT_EngineState after = r.heli->EngineState();
    AddCondition(s, "engineToggleEdge", after != before);
    AddCondition(s, "engineToggleOnce", after == ZAVT_EngineState::Off || after == ZAVT_EngineState::Shutdown);
    SetKeyboard(*keyboard, {});
    co_await WaitTicks(3);

    SetKeyboard(*keyboard, {Key::W});
    co_await WaitTicks(4);
    // W is still down here and no further keyboard state is queued until the end. The collective
    // must therefore fall to zero through the lock alone, and come back after Dispose from the key
    // still held.
    const auto lock = r.pilot->AcquireLock(r.heli, ZAVT_InputChannel::Flight);
    co_await WaitTicks(4);
    AddCondition(s, "lockNeutralizes", std::abs(r.heli->Collective()) < 0.01f);
    AddCondition(s, "lockFlagSet", r.heli->IsInputLocked());
    lock->Dispose();
    co_await WaitTicks(4);
    AddCondition(s, "unlockRestores", r.heli->Collective() > 0.5f);
    AddCondition(s, "unlockClearsFlag", !r.heli->IsInputLocked());

    for (const Ref<Device>& other : otherKeyboards) {
        // Tested first, because a keyboard may have gone during the many steps since it was
        // disabled.
        if (other) other->SetEnabled(true);
    }
    devices.Remove(*keyboard);
    devices.Remove(*pad);
    FinishSuite(report, s);
    r.heli->Object().Destroy();
}

// The shoulder button hands the right stick from the cyclic to the camera, and the D-pad zooms.
Routine ZAVT_TestHarness::SuiteF20(ZAVT_TestReport& report) {
    const InputRig r = BuildInputRig(GetScene(), "ZAVT_Input93Rig", {-700.0f, 30.0f, -700.0f});
    co_await WaitTicks(2);

    ZAVT_TestSuiteResult s{"F-20"};
    Devices& devices = GetScene().Service<Devices>();
    const Ref pad = devices.Add<Gamepad>();
    co_await WaitTicks(2);

    SetGamepadRightStick(*pad, {0.8f, 0.0f});
    co_await WaitTicks(5);
    AddCondition(s, "cyclicGamepadBaseline", r.heli->Cyclic().x > 0.4f);

    // The button goes down and the stick swings to the other side in one state. A cyclic that
    // still followed the stick would turn negative, so a value above 0.4 shows that it was held,
    // while the negative look shows where the stick now goes.
    pad->Queue({.rightStick = {-0.8f, 0.0f}, .buttons = {GamepadButton::LeftShoulder}});
    co_await WaitTicks(6);
    AddCondition(s, "cyclicFreezeOnFreelook", r.heli->Cyclic().x > 0.4f);
    AddCondition(s, "gamepadOrbitLook", r.pilot->CurrentState().look.x < -0.001f);
    pad->Queue({});
    co_await WaitTicks(4);

    pad->Queue({.buttons = {GamepadButton::DpadUp}});
    co_await WaitTicks(5);
    AddCondition(s, "zoomSampledFromDpad", r.pilot->CurrentState().zoom > 0.001f);
    // An empty state puts every control at rest, so the zoom must return to zero and not stay at
    // its last value.
    pad->Queue({});
    co_await WaitTicks(4);
    AddCondition(s, "zoomZeroesOnRelease", std::abs(r.pilot->CurrentState().zoom) < 0.001f);

    devices.Remove(*pad);
    FinishSuite(report, s);
    r.heli->Object().Destroy();
}

}  // namespace GravenfoldGames::ZAVT::QA
