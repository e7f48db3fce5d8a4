#pragma once

#include "Platform/UI/Label.h"

namespace GravenfoldGames::ZAVT::UI {

/// Writes the product's name and version into a label, also while the scene is being edited.
class ZAVT_VersionLabel final : public Component {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Ref<Label> label{};  ///< none means the label on its own object
    };

    explicit ZAVT_VersionLabel(Settings authored) : settings(std::move(authored)) {}

private:
    void OnEdit() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Apply() const;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::UI
