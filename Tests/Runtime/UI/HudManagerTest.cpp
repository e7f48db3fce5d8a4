/*
 * Checks how the HUD manager binds its widgets to a helicopter hub, thins their ticks, shows them
 * by group and takes its units from the configuration. Probe widgets record the calls they
 * receive, and the tests change target, mask or activity and run frames to compare the record with
 * what is expected.
 */
#include "Tests/Runtime/UI/HudTest.h"

namespace GravenfoldGames::ZAVT::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Groups = ZAVT_HUDVisibilityGroup;

// Keeps the bindings in one list, so that the order of unbind and bind can be checked across
// targets.
class Probe final : public ZAVT_HUDWidget {
public:
    struct Settings {
        Groups group = Groups::Flight;
        int updateDivisor = 1;
    };

    explicit Probe(Settings authored) : ZAVT_HUDWidget(authored.group, authored.updateDivisor) {}

    std::vector<std::pair<std::string, ZAVT_Helicopter*>> bindings;
    std::vector<float> ticks;

private:
    void OnBind(ZAVT_Helicopter& heli) override { bindings.emplace_back("bind", &heli); }
    void OnUnbind(ZAVT_Helicopter& heli) override { bindings.emplace_back("unbind", &heli); }
    void Tick(float dt) override { ticks.push_back(dt); }
};

using HudManagerTest = HudTest;

TEST_F(HudManagerTest, RebindsOnlyOnAChangeAndNeverUnbindsFromTheDestroyed) {
    using testing::Pair;
    ZAVT_Helicopter *first = &heli, *second = &NewHub(), *third = &NewHub();
    Probe& probe = Mount<Probe>();

    hud.SetTarget(first);
    hud.SetTarget(second);
    second->Object().Destroy();
    Frames(3);
    // The destroyed hub still gets the first of the three frames; after that the widget has no
    // target and does not tick.
    EXPECT_EQ(probe.ticks.size(), 1u);

    hud.SetTarget(third);
    hud.SetTarget(nullptr);
    Frames(1);
    EXPECT_EQ(probe.ticks.size(), 1u);
    // There is no unbind for second, because it was gone by the time the target changed.
    EXPECT_THAT(probe.bindings, ElementsAre(Pair("bind", first), Pair("unbind", first), Pair("bind", second),
                                            Pair("bind", third), Pair("unbind", third)));
}

TEST_F(HudManagerTest, ADivisorThinsTheTicksFromEachBindAndPassesOneScaledFrame) {
    Probe& probe = Mount<Probe>({.updateDivisor = 3});
    // Brings the count two thirds of the way. Were it not restarted by the new target, the ticks
    // would fall on frames 1, 4 and 7.
    Frames(2);
    hud.SetTarget(NewHub());
    world.Time().SetTimeScale(0.5f);
    // Frame n lasts n × 0.01 s at half speed. Ticks fall on frames 3 and 6 and pass 0.03 × 0.5 =
    // 0.015 and 0.06 × 0.5 = 0.03: the time of that one frame, not the sum of three.
    for (int frame = 1; frame <= 7; ++frame) Frames(1, frame * 0.01);
    EXPECT_THAT(probe.ticks, ElementsAre(0.015f, 0.03f));
}

TEST_F(HudManagerTest, ShowsAndTicksTheWidgetsThatShareABitWithTheMask) {
    const struct {
        Groups group, mask;
        bool shown;
    } cases[] = {
        {Groups::Flight, Groups::None, false},
        {Groups::Navigation, Groups::All, true},
        {Groups::None, Groups::All, false},
        {Groups::Engine | Groups::Warnings, Groups::Warnings, true},
        {Groups::Engine | Groups::Warnings, Groups::Flight | Groups::Navigation, false},
    };
    for (const auto& [group, mask, shown] : cases) {
        Probe& probe = Mount<Probe>({.group = group});
        hud.SetVisibleGroups(mask);
        // Probes from earlier rows stay mounted, so each row looks at its own new one, which has
        // seen a single frame.
        Frames(1);
        EXPECT_EQ(probe.Object().IsActive(), shown);
        EXPECT_EQ(probe.ticks.size(), shown ? 1u : 0u);
    }
}

TEST_F(HudManagerTest, FindsNewWidgetsWhenEnabledAgainAndSurvivesOneOnItsOwnObject) {
    hud.SetEnabled(false);
    Probe& own = root.Add<Probe>();
    Probe& asleep = root.CreateChild("Asleep").Add<Probe>();
    asleep.Object().SetActive(false);
    // The search has to include inactive objects, or Asleep would never be found and woken.
    hud.SetEnabled(true);
    EXPECT_TRUE(asleep.Object().IsActive());

    // Hiding own switches off the object that the manager itself sits on. The next call must
    // therefore show it again directly, since an inactive manager gets no frame to do so.
    hud.SetVisibleGroups(Groups::None);
    EXPECT_FALSE(root.IsActive());
    hud.SetVisibleGroups(Groups::All);
    // Its object stays active, so this shows that a disabled widget is skipped as well.
    asleep.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(own.ticks.size(), 1u);
    EXPECT_THAT(asleep.ticks, IsEmpty());
}

TEST_F(HudManagerTest, TakesItsUnitsFromTheConfigurationOnceWhenItIsCreated) {
    SceneObject& object = scene.CreateObject("Late HUD");
    object.SetActive(false);
    auto& late =
        object.Add<ZAVT_HUDManager>({.config = MakeAsset<ZAVT_UIConfig>({.defaultUnits = ZAVT_UnitSystem::Metric})});
    // Set before the first activation, and so replaced by the configured units.
    late.SetUnits(ZAVT_UnitSystem::Aviation);
    object.SetActive(true);
    EXPECT_EQ(late.Units(), ZAVT_UnitSystem::Metric);

    late.SetUnits(ZAVT_UnitSystem::Aviation);
    // Being activated a second time must not read the configuration again, or the player's choice
    // would be lost.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(late.Units(), ZAVT_UnitSystem::Aviation);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::UI
