#pragma once

#include "Platform/Input/Screen.h"
#include "Platform/Media/QualityLevels.h"
#include "Platform/Media/Stage.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Directories.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/PointerRouter.h"

namespace GravenfoldGames {

/// One scene with its clock, log and services. It needs neither a display nor a sound card, shares nothing with other
/// worlds, and answers equal input with bit-equal results.
class World {
public:
    struct Settings {
        Log::Sink logSink{};                    ///< none writes to the console
        std::filesystem::path dataDirectory{};  ///< what ships with the application
        std::filesystem::path userDirectory{};  ///< for persistent data; with none, preferences live in memory only
        bool preferencesInFile = true;          ///< false leaves the file there unread and unwritten, as with none
    };

    World();
    explicit World(Settings settings);

    Scene& GetScene() { return scene; }
    Clock& Time() { return clock; }

    template <class T>
    T& Service() const {
        return scene.Service<T>();
    }

    /// Ends the editing and brings the scene to life. The first `Advance` does so if nobody has.
    void Start() { scene.Start(); }

    /// Runs one frame that took the given real time.
    void Advance(double seconds);

private:
    Log log;
    Clock clock;
    Directories directories;
    Preferences preferences;
    Physics physics;
    Devices devices;
    Screen screen{devices};
    Stage stage;
    QualityLevels quality;
    Overlay overlay;
    PointerRouter pointers{overlay};
    Scene scene;  ///< last, so that its components still have their services when they are destroyed
};

}  // namespace GravenfoldGames
