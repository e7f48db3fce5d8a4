#pragma once

#include "Runtime/Input/IZAVT_InputProvider.h"

namespace GravenfoldGames::ZAVT::QA {

/// A provider whose sample a test writes by hand. A press is delivered once; all else holds until it is changed.
class ZAVT_TestInputProvider : public IZAVT_InputProvider {
public:
    ZAVT_InputState State;

    bool IsReady() const override { return true; }
    void Initialize(ZAVT_InputManager*) override {}
    void SetMapEnabled(ZAVT_InputChannel, bool) override {}
    void Tick(float) override {}

    ZAVT_InputState Consume() override {
        const ZAVT_InputState sample = State;
        State.engineTogglePressed = State.cameraSwitchPressed = State.restartPressed = State.toggleHudPressed = false;
        return sample;
    }

    void ResetState() override { State = {}; }
    void Dispose() override {}
};

}  // namespace GravenfoldGames::ZAVT::QA
