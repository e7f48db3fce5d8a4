#pragma once

#include "Platform/Base/Event.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

/// A switch that a click on its object's rectangle flips. It has no look of its own: its subscribers give it one.
class Toggle final : public PointerListener {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        bool isOn = false;
    };

    explicit Toggle(Settings authored) : isOn(authored.isOn) {}

    bool IsOn() const { return isOn; }
    void SetOn(bool on) {
        if (std::exchange(isOn, on) != on) OnValueChanged.Raise(on);
    }
    void SetOnWithoutNotice(bool on) { isOn = on; }

    EventOf<Toggle, bool> OnValueChanged;

private:
    void OnPointerClick(Vec2) override { SetOn(!isOn); }

    bool isOn;
};

}  // namespace GravenfoldGames
