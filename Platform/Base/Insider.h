#pragma once

namespace GravenfoldGames {

/// The one door to non-public members, for the acceptance harness and for tests. A class opens it with
/// `friend Insider;`. Game code has no business here.
struct Insider {
    /// The authored fields of a component or an asset, to change as an editor would.
    template <class T>
    static auto& SettingsOf(T& owner) {
        return owner.settings;
    }

    /// A specialisation shares this struct's access. `Key` is any type that tells it from the others.
    template <class Key>
    struct Door;
};

}  // namespace GravenfoldGames
