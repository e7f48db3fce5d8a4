/*
 * Maps text to pointers to members, with one table for each class, for use by SetByName,
 * FieldByName and CallByName. Door is nested in Insider, so a table has whatever access a class
 * grants to Insider. A renamed member stops its table from compiling, whereas a misspelt name in a
 * suite compiles and throws only when it is looked up. Code that looks up a name must include this
 * header first, since a specialization has to be declared before its first use.
 */
#pragma once

// Every non-public member of the kit that the harness reaches, by the name under which it does.

#include "Platform/Base/ByName.h"
#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Cameras/ZAVT_ChaseCamera.h"
#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_VFX.h"

namespace GravenfoldGames {

// Holds both kinds of entry: two fields of the nested Settings, and a method of the hub itself,
// which is reached with CallByName and not with SetByName.
template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_Helicopter>> {
    using Hub = ZAVT::ZAVT_Helicopter;
    static MemberTable Table() {
        return {{"flightConfig", &Hub::Settings::flightConfig},
                {"cockpitCameraPivot", &Hub::Settings::cockpitCameraPivot},
                {"SetEngineRpm01Command", &Hub::SetEngineRpm01Command}};
    }
};

// A value must be passed in the field's own type. The attitude suite sets profileBlend, maxBankDeg
// and maxPitchDeg as floats.
template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_FlightConfig>> {
    using Settings = ZAVT::ZAVT_FlightConfig::Settings;
    static MemberTable Table() {
        return {
            {"profileBlend", &Settings::profileBlend}, {"groundEffectEnabled", &Settings::groundEffectEnabled},
            {"etlEnabled", &Settings::etlEnabled},     {"reactionYawAccelAtHover", &Settings::reactionYawAccelAtHover},
            {"maxBankDeg", &Settings::maxBankDeg},     {"maxPitchDeg", &Settings::maxPitchDeg}};
    }
};

template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_Engine>> {
    static MemberTable Table() { return {{"startOnAwake", &ZAVT::ZAVT_Engine::Settings::startOnAwake}}; }
};

template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_Rotor>> {
    static MemberTable Table() { return {{"rotorRole", &ZAVT::ZAVT_Rotor::Settings::rotorRole}}; }
};

template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_VFX>> {
    static MemberTable Table() { return {{"exhaust", &ZAVT::ZAVT_VFX::Settings::exhaust}}; }
};

template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_Damage>> {
    static MemberTable Table() { return {{"onCrashed", &ZAVT::ZAVT_Damage::Settings::onCrashed}}; }
};

template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_InputManager>> {
    static MemberTable Table() { return {{"actionsAsset", &ZAVT::ZAVT_InputManager::Settings::actionsAsset}}; }
};

// OnTargetCrashed is a method, so that a suite can report a crash to the manager at a chosen speed
// without staging one.
template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_CameraManager>> {
    using Manager = ZAVT::ZAVT_CameraManager;
    static MemberTable Table() {
        return {{"cam", &Manager::Settings::cam},         {"chase", &Manager::Settings::chase},
                {"cockpit", &Manager::Settings::cockpit}, {"orbit", &Manager::Settings::orbit},
                {"config", &Manager::Settings::config},   {"OnTargetCrashed", &Manager::OnTargetCrashed}};
    }
};

// This field belongs to the camera itself and not to its Settings. It changes while the camera
// runs, and the free look suite reads it as a float.
template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_ChaseCamera>> {
    static MemberTable Table() { return {{"orbitYaw", &ZAVT::ZAVT_ChaseCamera::orbitYaw}}; }
};

// The camera suites switch the three Enabled fields with a bool, and set idleAmplitude and
// blendDuration with a float.
template <>
struct Insider::Door<MembersOf<ZAVT::ZAVT_CameraConfig>> {
    using Settings = ZAVT::ZAVT_CameraConfig::Settings;
    static MemberTable Table() {
        return {{"collisionEnabled", &Settings::collisionEnabled},
                {"orbitEnabled", &Settings::orbitEnabled},
                {"shakeEnabled", &Settings::shakeEnabled},
                {"idleAmplitude", &Settings::idleAmplitude},
                {"blendDuration", &Settings::blendDuration}};
    }
};

}  // namespace GravenfoldGames
