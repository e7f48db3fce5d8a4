#pragma once

#include "Sample/Screens/Elements.h"

namespace GravenfoldGames::ZAVT::Sample {

// The ten instruments. Each is one object that carries its widget, and is named after it.

inline constexpr float FlightCardHeight = 176.0f;
inline constexpr float SystemCardHeight = 104.0f;
inline constexpr float CaptionHeight = 24.0f;  ///< of the strip along a card's top

/// A pane of glass for an instrument to stand on.
inline SceneObject& AddCard(SceneObject& hud, std::string name, const Place& place) {
    SceneObject& card = AddElement(hud, std::move(name), place);
    card.Add<Image>(Rounded(Theme::Glass, Theme::Corner));
    return card;
}

// What the aircraft does
void AddAirspeed(SceneObject& hud, const Place& place);
void AddHorizon(SceneObject& hud, const Place& place);
void AddAltimeter(SceneObject& hud, const Place& place);
void AddVerticalSpeed(SceneObject& hud, const Place& place);
void AddCompass(SceneObject& hud, const Place& place);

// What drives it
void AddInputs(SceneObject& hud, const Place& place);
void AddRotorRpm(SceneObject& hud, const Place& place);
void AddTorque(SceneObject& hud, const Place& place);
void AddEngineState(SceneObject& hud, const Place& place);
void AddWarning(SceneObject& hud, const Place& place);

}  // namespace GravenfoldGames::ZAVT::Sample
