#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/int_grid.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace recess::words {

/// A level: below 0 a hole, 0 a cell to paint, n above 0 a start cell whose path takes n more cells.
struct CaseGame {
    IntGrid game;
};

class CaseScript;

/// Builds a level of the number-path game, counts the cells left to paint and plays the end of a solved level.
class GameManager_Uvrel final : public Component {
public:
    enum class sens { Normal = 0, Rotation = 1, Symetrie = 2, SymetrieRotation = 3 };

    static inline Ref<GameManager_Uvrel> instance;

    std::vector<CaseGame> listLevel;
    Ref<CaseScript> CellTemplate;
    int randomFromIndex = 0;
    std::vector<std::vector<Ref<CaseScript>>> listCase;
    float sizeXY = 1;
    std::vector<Color> listPossibleColor;
    std::vector<Color> ListBackGroundColor;
    Ref<MeshRenderer> backgroundMat;
    int colonne = 0;
    int ligne = 0;
    Ref<Text3D> lvlText;
    Ref<CaseScript> script;
    int casToPaint = 0;
    /// Played with the success panel.
    Ref<Object> winParticle;

    void StartGame();
    CaseScript* GetScriptWithPos(Vector2 pos) const;
    void ManageCounterPaint(int value);
    IntGrid RotationMap(int index, sens form) const;
    void Display();
    void AnimEnd();
    void EndGame();

private:
    void OnCreated() override { instance = *this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void Build(const IntGrid& grid, int level);
};

/// One cell of the grid; a start cell also keeps its path.
class CaseScript final : public Component {
public:
    Vector2 posCase{0};
    Ref<MeshRenderer> floorRenderer;
    Ref<Text3D> textCount;
    bool startCase = false;
    Ref<CaseScript> parentCase;
    std::vector<Ref<CaseScript>> listCase;
    Color currentColor = kWhite;
    int maxAmount = 0;
    int currentAmount = 0;
    Ref<Object> parentCube;
    Ref<Object> cube;
    float halfSizeBlock = 0.25f;
    float halfSizeSprite = 0.5f;
    Vector3 scaleText{1};
    /// Goes off when a painted cell is cleared, in the colour it had.
    Ref<ParticleSystem> exploseEffect;
    /// Goes off when the cube lands, in the cell's colour.
    Ref<ParticleSystem> touchFloorEffect;
    Ref<Object> splash;
    bool change = false;
    TweenId idProgress = kNoTween;

    void SetCase(int amount, Color color);
    void DetectCollision(Color color, bool onIt);
    void Register(CaseScript& cell, Vector3 axis);
    void Progress(Vector3 axis);
    void UnRegister(CaseScript& cell, bool notRemoveThis);
    void RemoveFromList();
    void Reset();
    bool Have(const CaseScript& cell) const;
    bool CanExpend() const { return currentAmount > 0; }
    bool IsFull() const { return currentAmount == 0; }
    bool IsEmpty() const { return currentAmount == maxAmount; }
    void Expend();

private:
    void OnFirstFrame() override;

    void Paint(Color color);
    void ShowCount();
    void Landed();
    void RestCube();
};

/// Turns presses and drags on the grid into paths.
class ControllerManager_Uvrel final : public Component, public PointerHandler {
public:
    static inline Ref<ControllerManager_Uvrel> instance;

    bool gameStarted = false;
    bool canPlay = true;
    Ref<CaseScript> parentCase;
    bool needFullLigne = false;
    bool canColorDrag = false;
    Ref<CaseScript> lastTouchCase;

    bool CheckNextToEachOther(Vector2 pos) const;
    Vector3 CheckDirection(Vector2 currentPos) const;
    static bool IsDiagonnal(Vector2 previous, Vector2 next);

private:
    void OnCreated() override { instance = *this; }
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    static CaseScript* CellUnder(Vector2 screen);
};

}
