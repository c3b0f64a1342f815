#pragma once

#include "engine/math/gradient.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/displayers.h"

namespace recess::slicing_timing {

/// How long a piece of the track is, from its origin along z.
class Jovra_LevelPattern : public Component {
public:
    float PatternLength = 10;
    bool ShowBoxInScene = true;

    /// For tuning: slows the blocks under the pattern.
    void DEBUG_ChangeDrag();
};

/// Gives alternate meshes under it the two materials.
class Jovra_DecorCurve : public Component {
public:
    MaterialPtr A, B;

    void AlternateMaterial();
};

/// Lays the track out when it starts: patterns one after another along z, then the end section.
class Jovra_SpawnManager : public Component {
public:
    /// The manager of this scene.
    static Ref<Jovra_SpawnManager> Instance();

    float LevelLength = 500;
    int CurvesInLevel = 5;
    /// Pieces of ground, each an object whose last child marks where the next piece starts.
    Ref<Object> FlatCurve;
    std::vector<Ref<Object>> AvailableCurves;
    std::vector<Ref<Object>> SpawnedCurves;
    float CeilingDefaultHeight = 0;
    float GroundDefaultHeight = 0;
    MaterialPtr NormalBreakableColor;
    MaterialPtr EnemyBreakableColor;
    std::vector<Ref<Jovra_LevelPattern>> AvailablePatterns;
    std::vector<Ref<Jovra_LevelPattern>> TransitionPatterns;
    Ref<Object> EndSection;
    float FirstObstaclePosition = 10;
    float TransitionChance = 100;
    /// The range of the gap after each pattern. Each pattern's length plus the gap must be above 0.
    Vector2 SpaceBetweenParts{0};
    float obstacleLength = 0;
    int currentLevelLength = 0;
    Ref<Object> Ground;
    Ref<Object> Ceiling;

    void SpawnLevelObstacles();
    void SpawnLevelCurve();

private:
    static inline Ref<Jovra_SpawnManager> m_Instance;

    void OnCreated() override { m_Instance = this; }
    void OnFirstFrame() override { SpawnLevelObstacles(); }

    void Place(const std::vector<Ref<Jovra_LevelPattern>>& patterns);
};

class Jovra_LevelTheme : public LevelTheme {
public:
    Color GroundColorA = kWhite, GroundColorB = kWhite;
    Color NormalBlockColor = kWhite, NormalBlockEmissionColor = kBlack;
    Color EnemyBlockColor = kWhite, EnemyBlockEmissionColor = kBlack;
};

/// Colours the shared materials of the track from the level's theme.
class Jovra_LevelManager : public LevelManager {
public:
    MaterialPtr Ground_A, Ground_B, NormalBlock, EnemyBlock;
    Gradient FogColorSpectrum, GroundColorSpectrum, BlockColorSpectrum;

    using LevelManager::ApplyTheme;
    void ApplyTheme(int i) override;
    void ApplyTheme(const Ref<Jovra_LevelTheme>& theme);
    void ApplyDEBUGTheme();
    void DEBUG_SaveToDEBUGTheme() override;
    void CreateRandomTheme();
};

/// Shows how far along the track the player is.
class Jovra_LevelProgressDisplayer : public LevelProgressSliderDisplayer {
public:
    void InitSliderMinMaxValues() override;
    void updateProgress() override;
};

}
