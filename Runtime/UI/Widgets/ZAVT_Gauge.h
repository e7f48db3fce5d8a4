#pragma once

#include "Platform/UI/Image.h"
#include "Runtime/UI/Widgets/ZAVT_Readout.h"

namespace GravenfoldGames::ZAVT::UI {

enum class ZAVT_GaugeBand { Normal = 0, Caution = 1, Critical = 2 };

/// Fills and colours a percentage gauge. The rotor and torque widgets describe theirs in fields of the same names.
template <class GaugeSettings>
void ShowGauge(const GaugeSettings& gauge, ZAVT_LastShown<ZAVT_GaugeBand>& lastBand, float percent,
               ZAVT_GaugeBand band) {
    if (!gauge.gaugeFill) return;

    gauge.gaugeFill->SetFillAmount(Lerp(gauge.fillAtZero, gauge.fillAtFull, Clamp01(percent / gauge.displayMax)));
    if (gauge.colorByValue && lastBand.ChangeTo(band)) {
        const Color colors[] = {gauge.normalColor, gauge.cautionColor, gauge.criticalColor};
        gauge.gaugeFill->SetTint(colors[static_cast<int>(band)]);
    }
}

/// Shows a value of -1..1 on two bars that grow away from each other.
inline void ShowOnOpposedBars(const Ref<Image>& positive, const Ref<Image>& negative, float value) {
    if (positive) positive->SetFillAmount(Clamp01(value));
    if (negative) negative->SetFillAmount(Clamp01(-value));
}

}  // namespace GravenfoldGames::ZAVT::UI
