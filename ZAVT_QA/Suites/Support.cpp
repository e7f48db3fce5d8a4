/*
 * Checks crash and respawn, entry into a zone, and the exhaust and sound of a running engine, on
 * aircraft put together far apart from each other. Each aircraft is built inactive and activated
 * once its parts are in place. Counters record events while physics runs, so that a check can
 * demand exactly one and not merely some. After the awaited moment the suites let further steps
 * pass, to catch repeats or to let effects catch up, and at the end they destroy what they
 * created.
 */
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Runtime/Modules/ZAVT_Audio.h"
#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/RigParts.h"
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

/// Counts how often an event is raised, for as long as it lives.
struct Counter : Tracked {
    template <class AnyEvent>
    explicit Counter(AnyEvent& event) {
        // The generic lambda ignores whatever the event passes, so one type serves events of any
        // signature. It holds `this`, so a counter must stay at its address while it is
        // subscribed.
        event.Subscribe(*this, [this](const auto&...) { ++value; });
    }

    int value = 0;
};

int CountSoundSources(const SceneObject& root) {
    int count = 0;
    root.ForEachInTree<SoundSource>(Include::ActiveOnly, [&](const SoundSource&) { ++count; });
    return count;
}

/// The source for one-shots always stands at full volume, so it says nothing about the engine.
float LoudestLoop(const SceneObject& root) {
    // Without an active looping source the answer stays zero, so a missing engine loop fails the
    // volume check.
    float loudest = 0.0f;
    root.ForEachInTree<SoundSource>(Include::ActiveOnly, [&](const SoundSource& source) {
        if (source.Loops()) loudest = Peak(loudest, source.Volume());
    });
    return loudest;
}

}  // namespace

// A dive into the ground is one crash, however the wreck bounces, and a respawn undoes it.
Routine ZAVT_TestHarness::SuiteF11(ZAVT_TestReport& report) {
    const Ref ground = CreateCube(GetScene(), "ZAVT_DamageGround",
                                  {.position = {3000.0f, 0.0f, 3000.0f}, .scale = {60.0f, 2.0f, 60.0f}});
    // The heading of 37° lets the rotation check tell a return to the spawn from a reset to no
    // rotation.
    const Transform spawn{{3000.0f, 30.0f, 3000.0f}, Euler(0.0f, 37.0f, 0.0f)};
    const Ref aircraft = CreateInactive(GetScene(), "ZAVT_DamageRig", spawn);
    AddFuselage(*aircraft);
    const Ref hub = aircraft->Add<ZAVT_Helicopter>();
    const Ref damage = aircraft->Add<ZAVT_Damage>();
    aircraft->SetActive(true);

    Counter crashCount(hub->OnCrashed);
    Counter respawnCount(hub->OnRespawned);
    Counter mirrorCrash(FieldByName<Event<>>(*damage, "onCrashed"));

    hub->RigidBody()->SetLinearVelocity(Axis::Down * 30.0f);
    // At 30 m/s the ground is about a second away. A timeout ends the wait without a sign, and the
    // count of zero then fails the checks below.
    co_await WaitUntil([&] { return crashCount.value > 0; }, 5.0f);
    // Leaves the wreck time to bounce, so that a second crash would be counted.
    co_await WaitTicks(60);

    ZAVT_TestSuiteResult s{"F-11"};
    AddCondition(s, "crashesExactlyOnce", crashCount.value == 1);
    AddCondition(s, "crashMirrorFires", mirrorCrash.value > 0);
    AddCondition(s, "crashState", damage->State() == ZAVT_DamageState::Crashed);

    damage->RespawnAtSpawn();
    // Short enough that gravity hardly matters, yet a leftover dive would show: 30 m/s over two
    // steps of 0.02 s is 1.2 m, far beyond the 0.1 m allowed.
    co_await WaitTicks(2);
    AddCondition(s, "respawnPosition", glm::distance(aircraft->Position(), spawn.position) < 0.1f);
    AddCondition(s, "respawnRotation", AngleBetween(aircraft->Rotation(), spawn.rotation) < 1.0f);
    AddCondition(s, "respawnEventFires", respawnCount.value == 1);
    AddCondition(s, "backToNormal", damage->State() == ZAVT_DamageState::Normal);

    FinishSuite(report, s);
    aircraft->Destroy();
    ground->Destroy();
}

// An aircraft that moves into a zone and stays there is reported once.
Routine ZAVT_TestHarness::SuiteF12(ZAVT_TestReport& report) {
    constexpr Vec3 Centre{4000.0f, 30.0f, 4000.0f};
    constexpr float Stride = 1.5f;  // m
    constexpr int LeastMoves = 27, MostMoves = 40;

    const Ref zone = GetScene().CreateObject("ZAVT_Zone", {Centre});
    zone->Add<BoxCollider>({.size = Vec3(20.0f), .isTrigger = true});
    zone->Add<ZAVT_BoundaryZone>();

    const Ref aircraft = CreateInactive(GetScene(), "ZAVT_BoundaryRig", {Centre + Axis::Forward * 30.0f});
    AddFuselage(*aircraft);
    const Ref body = aircraft->Add<RigidBody>({.kinematic = true});
    // Subscribed before activation, so that an entry reported on the very first step is counted
    // too.
    Counter boundaryCount(aircraft->Add<ZAVT_Helicopter>().OnBoundaryEnter);
    aircraft->SetActive(true);

    // The limit is tested anew on each pass and drops from 40 to 27 once an entry is reported. The
    // centre is 30 / 1.5 = 20 moves away, so the aircraft then stays inside for some seven steps
    // more, in which a repeated report would be counted. Without any report the loop still ends at
    // 40.
    for (int moves = 0; moves < (boundaryCount.value > 0 ? LeastMoves : MostMoves); ++moves) {
        const Vec3 at = aircraft->Position();
        // The stride is far shorter than the 20 m zone, so the aircraft cannot skip it, and
        // MoveToward stops at the centre without overshooting.
        body->MoveTo({at.x, at.y, MoveToward(at.z, Centre.z, Stride)});
        co_await NextPhysicsStep();
    }

    ZAVT_TestSuiteResult s{"F-12"};
    AddCondition(s, "boundaryEntersOnce", boundaryCount.value == 1);

    FinishSuite(report, s);
    aircraft->Destroy();
    zone->Destroy();
}

// The exhaust and the loops come to life with the engine.
Routine ZAVT_TestHarness::SuiteF13(ZAVT_TestReport& report) {
    const Ref aircraft = CreateInactive(GetScene(), "ZAVT_AvRig", {{5000.0f, 100.0f, 5000.0f}});
    const Ref hub = aircraft->Add<ZAVT_Helicopter>();
    const Ref engine = aircraft->Add<ZAVT_Engine>();
    aircraft->Add<ZAVT_Audio>();
    const Ref effects = aircraft->Add<ZAVT_VFX>();
    aircraft->CreateChild("MainRotor").Add<ZAVT_Rotor>();
    const Ref exhaust = aircraft->CreateChild("Exhaust").Add<ParticleEmitter>();
    // Set before activation, or the engine could already be starting when the checks of the silent
    // state are made.
    SetByName(*engine, "startOnAwake", false);
    SetByName(*hub, "flightConfig", MakeAsset<ZAVT_FlightConfig>());
    SetByName(*effects, "exhaust", std::vector{exhaust});
    aircraft->SetActive(true);
    hub->RigidBody()->SetKinematic(true);
    co_await WaitTicks(3);

    ZAVT_TestSuiteResult s{"F-13"};
    AddCondition(s, "vfxExhaustOffWhenOff", !exhaust->EmissionEnabled());
    AddCondition(s, "audioSourcesCreated", CountSoundSources(*aircraft) >= 2);

    engine->StartEngine();
    // Allows two seconds beyond the configured startup. If the engine is not running by then, the
    // suite goes on and the checks judge what they find.
    co_await WaitUntil([&] { return engine->State() == ZAVT_EngineState::Running; },
                       hub->FlightConfig()->StartupDuration() + 2.0f);
    co_await WaitTicks(10);
    AddCondition(s, "vfxExhaustOnWhenRunning", exhaust->EmissionEnabled());
    AddCondition(s, "audioVolumeTracksRpm", LoudestLoop(*aircraft) > 0.05f);

    FinishSuite(report, s);
    aircraft->Destroy();
}

}  // namespace GravenfoldGames::ZAVT::QA
