/*
 * Runs a puzzle in which the player drags from numbered start cells to paint a grid.
 * GameManager_Uvrel picks a grid, copies a CaseScript for each cell that is not a hole and keeps
 * casToPaint, the count of cells still unpainted. ControllerManager_Uvrel turns pointer events
 * into calls on the pressed start cell, which holds its path in listCase, in drawing order, and
 * its remaining steps in currentAmount. Painting a cell lowers casToPaint and clearing one raises
 * it; at zero, input locks, the cubes wave and the success panel follows. A tap there leads to
 * EndGame, which reloads the scene.
 */
#include "games/words/number_path/number_path.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/words/number_path/number_path_panels.h"

namespace recess::words {
namespace {

// Half turns about x and y together equal a half turn about z, so inside the resting pivot local x
// and y point opposite to the cell's. Progress relies on this when it offsets the cube.
constexpr Vector3 kRestTurn{-180, -180, 0};

int Index(float value) {
    return static_cast<int>(value);
}

}

void GameManager_Uvrel::StartGame() {
    UIController::Instance->ShowPanelInstantly(UIPanelName::GAMEPLAY, true);
}

void GameManager_Uvrel::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) ReloadScene();
}

void GameManager_Uvrel::OnFirstFrame() {
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN, true);
    if (listLevel.empty()) return;
    const int level = LevelManager::Instance ? std::max(LevelManager::Instance->CurrentLevelIndex, 1) : 1;
    const int count = Count(listLevel);
    IntGrid grid;
    // Levels count from 1 and listLevel from 0, so level 1 reads entry 0. Past the end of the
    // list, a random entry is turned or mirrored instead.
    if (level - 1 < count) {
        grid = RotationMap(level - 1, sens::Normal);
    } else {
        // The clamp keeps the range valid for a short list: with 4 entries and randomFromIndex 6,
        // the draw starts at 3, the last entry.
        const int entry = Random().Int(std::clamp(randomFromIndex, 0, count - 1), count);
        grid = RotationMap(entry, static_cast<sens>(Random().Int(0, 4)));
    }
    Build(grid, level);
}

void GameManager_Uvrel::Build(const IntGrid& grid, int level) {
    ligne = grid.Length(0);
    colonne = grid.Length(1);
    listCase.assign(static_cast<std::size_t>(ligne), std::vector<Ref<CaseScript>>(static_cast<std::size_t>(colonne)));
    // Starts from the whole grid and drops by one for each hole and start cell: a 3 by 3 grid with
    // one hole and two starts ends at 6. Counting down this way cannot reach zero, and so set off
    // the win, while an empty cell exists.
    casToPaint = ligne * colonne;
    for (int i = 0; i < ligne; ++i) {
        for (int j = 0; j < colonne; ++j) {
            const int value = grid(i, j);
            if (value < 0) {
                ManageCounterPaint(-1);
                continue;
            }
            CaseScript& cell = Copy(*CellTemplate, Vector3(sizeXY * i, -sizeXY * j, 0), kNoRotation, Owner());
            cell.Owner().SetActive(true);
            cell.Owner().SetName(fmt::format("{}/{}", i, j));
            cell.posCase = {i, j};
            script = cell;
            if (value > 0) {
                if (listPossibleColor.empty()) {
                    Log::Error("BUUUG :: pas assez de couleur pour tous les nombres");
                    return;
                }
                ManageCounterPaint(-1);
                const int k = Random().Int(0, Count(listPossibleColor));
                cell.SetCase(value, listPossibleColor[static_cast<std::size_t>(k)]);
                // Removing the drawn entry keeps later starts from getting it too, so the list
                // needs at least as many colours as the level has start cells.
                listPossibleColor.erase(listPossibleColor.begin() + k);
            }
            listCase[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = cell;
        }
    }
    if (backgroundMat && !ListBackGroundColor.empty()) {
        // The remainder cycles through the colours: with four of them, level 1 takes index 1 and
        // level 4 takes index 0.
        backgroundMat->OwnMaterial().Tint =
            ListBackGroundColor[static_cast<std::size_t>(level % Count(ListBackGroundColor))];
    }
    // Cells run right and down from the owner, so the owner moves left and up to centre them. With
    // 5 by 5 cells at 1.1, x is 0.55 - 2.75 = -2.2, which spreads the cells from -2.2 to 2.2; y is
    // 3.3, which puts the middle row at 1.1.
    Owner().SetPosition({sizeXY / 2 - sizeXY * static_cast<float>(ligne) / 2,
                         sizeXY / 2 + sizeXY * static_cast<float>(colonne) / 2, 0});
    if (lvlText) lvlText->Text = fmt::format("LEVEL {}", level);
}

CaseScript* GameManager_Uvrel::GetScriptWithPos(Vector2 pos) const {
    const int i = Index(pos.x), j = Index(pos.y);
    if (i < 0 || j < 0 || i >= ligne || j >= colonne) return nullptr;
    return listCase[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].Get();
}

// Takes -1 for a cell painted and 1 for a cell cleared. Reaching zero ends the level, so callers
// finish their own bookkeeping for the cell first.
void GameManager_Uvrel::ManageCounterPaint(int value) {
    casToPaint += value;
    if (casToPaint > 0) return;
    VibrationManager::VibrateHeavy();
    if (ControllerManager_Uvrel::instance) ControllerManager_Uvrel::instance->canPlay = false;
    // Cancelling first keeps a repeated arrival at zero from stacking a second wave or a second
    // success panel.
    CancelCalls("AnimEnd");
    CancelCalls("Display");
    CallEvery("AnimEnd", 0, 1.5f, &GameManager_Uvrel::AnimEnd);
    CallAfter("Display", 0.9f, &GameManager_Uvrel::Display);
}

// The three changed forms flip the first index, the second or both, so the size stays the same and
// neighbours stay neighbours; a solvable level stays solvable. In a 3 by 4 grid, Rotation moves
// (0, 1) to (2, 2).
IntGrid GameManager_Uvrel::RotationMap(int index, sens form) const {
    const IntGrid& source = listLevel[static_cast<std::size_t>(index)].game;
    const int first = source.Length(0), second = source.Length(1);
    IntGrid result(first, second);
    for (int i = 0; i < first; ++i) {
        for (int j = 0; j < second; ++j) {
            switch (form) {
                case sens::Normal: result(i, j) = source(i, j); break;
                case sens::Rotation: result(first - 1 - i, second - 1 - j) = source(i, j); break;
                case sens::Symetrie: result(first - 1 - i, j) = source(i, j); break;
                case sens::SymetrieRotation: result(i, second - 1 - j) = source(i, j); break;
            }
        }
    }
    return result;
}

void GameManager_Uvrel::AnimEnd() {
    for (const auto& column : listCase) {
        for (const auto& cell : column) {
            if (!cell || !cell->cube) continue;
            // The height is read anew on each round, so a cell has to be back at rest before its
            // next round, 1.5 seconds later.
            const float z = cell->cube->LocalPosition().z;
            TweenLocalPosition(*cell->cube, Axis::Z, z - 1, 0.25f)
                .Delay((cell->posCase.x + cell->posCase.y) * 0.1f)
                .PingPong(1);
        }
    }
}

void GameManager_Uvrel::Display() {
    UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    // This call starts the countdown after which the success panel accepts a tap.
    if (HUDmanager_Gavri::instance) {
        HUDmanager_Gavri::instance->InitSuccess(backgroundMat ? backgroundMat->Tint() : kWhite);
    }
    if (winParticle) winParticle->SetActive(true);
}

void GameManager_Uvrel::EndGame() {
    // The level has to go up before the reload, because OnFirstFrame picks the grid from
    // CurrentLevelIndex.
    if (LevelManager::Instance) LevelManager::Instance->LevelUp();
    ReloadScene();
}

// Turns a cell into a start cell. This must happen before the cell's first frame, which paints any
// cell without startCase white and hides its cube.
void CaseScript::SetCase(int amount, Color color) {
    if (amount <= 0) return;
    if (textCount) {
        textCount->Text = fmt::format("{}", amount);
        textCount->Owner().SetActive(true);
    }
    startCase = true;
    currentColor = color;
    Paint(color);
    maxAmount = amount;
    currentAmount = amount;
}

void CaseScript::Paint(Color color) {
    if (floorRenderer) floorRenderer->OwnMaterial().Tint = color;
    if (cube) {
        // Path cells are painted while their cube is still hidden, so the search has to include
        // inactive objects.
        if (auto renderer = cube->FindInChildren<MeshRenderer>(Search::IncludeInactive))
            renderer->OwnMaterial().Tint = color;
    }
}

void CaseScript::OnFirstFrame() {
    if (!startCase) {
        currentColor = kWhite;
        Paint(kWhite);
        if (cube) cube->SetActive(false);
        if (parentCube) parentCube->SetEuler(kRestTurn);
    }
    if (textCount) scaleText = textCount->Owner().LocalScale();
    if (splash) splash->SetActive(false);
}

// The change flag records whether the cell is painted, so painting twice or clearing a clear cell
// does nothing. When clearing, the color argument is ignored.
void CaseScript::DetectCollision(Color color, bool onIt) {
    if (onIt) {
        if (change) return;
        currentColor = color;
        Paint(color);
        // The burst plays on clearing, after currentColor has gone back to white, so its colour is
        // stored now.
        if (exploseEffect) exploseEffect->StartColor = color;
        change = true;
        return;
    }
    if (!change) return;
    change = false;
    currentColor = kWhite;
    Paint(kWhite);
    if (cube) cube->SetActive(false);
    // A cancelled roll never gets to Landed, so the pivot and cube are put back here; otherwise
    // the next roll would add its offsets to the old ones.
    if (idProgress != kNoTween) {
        CancelTween(idProgress);
        idProgress = kNoTween;
        RestCube();
    }
    if (splash) splash->SetActive(false);
    if (exploseEffect) exploseEffect->Play();
}

void CaseScript::RestCube() {
    if (!parentCube || !cube) return;
    parentCube->SetLocalPosition(Vector3(0));
    cube->SetLocalPosition(Vector3(0));
    parentCube->SetEuler(kRestTurn);
}

// Called on the start cell. Together with Expend it keeps the path's length plus currentAmount
// equal to maxAmount.
void CaseScript::Register(CaseScript& cell, Vector3 axis) {
    listCase.emplace_back(cell);
    cell.Progress(axis);
}

// Rolls the cube in from the previous cell. The pivot moves to the edge shared with that cell and
// the cube is offset to the far side of it, then a half turn brings it over. For axis {1, 0, 0}
// with half sizes 0.5 and 0.1375, the pivot goes to y -0.5 and the cube starts at -0.6375, since
// the pivot's y is reversed, and ends at -0.3625 before Landed centres it.
void CaseScript::Progress(Vector3 axis) {
    if (!parentCube || !cube) return;
    if (axis.x > 0) {
        parentCube->SetLocalPosition(parentCube->LocalPosition() - Vector3(0, halfSizeSprite, 0));
        cube->SetLocalPosition(cube->LocalPosition() + Vector3(0, halfSizeBlock, 0));
    } else if (axis.x < 0) {
        parentCube->SetLocalPosition(parentCube->LocalPosition() + Vector3(0, halfSizeSprite, 0));
        cube->SetLocalPosition(cube->LocalPosition() - Vector3(0, halfSizeBlock, 0));
    } else if (axis.y > 0) {
        parentCube->SetLocalPosition(parentCube->LocalPosition() + Vector3(halfSizeSprite, 0, 0));
        cube->SetLocalPosition(cube->LocalPosition() - Vector3(halfSizeBlock, 0, 0));
    } else if (axis.y < 0) {
        parentCube->SetLocalPosition(parentCube->LocalPosition() - Vector3(halfSizeSprite, 0, 0));
        cube->SetLocalPosition(cube->LocalPosition() + Vector3(halfSizeBlock, 0, 0));
    }
    cube->SetActive(true);
    idProgress = TweenAround(*parentCube, axis, 180, 0.2f).OnComplete(this, &CaseScript::Landed);
}

void CaseScript::Landed() {
    // Forgetting the finished tween first means a later clear will not try to cancel it.
    idProgress = kNoTween;
    RestCube();
    if (touchFloorEffect) {
        touchFloorEffect->StartColor = currentColor;
        touchFloorEffect->Play();
    }
    if (splash) {
        const Vector3 euler = splash->LocalEuler();
        splash->SetLocalEuler({static_cast<float>(EffectsRandom().Int(0, 360)), euler.y, euler.z});
        splash->SetActive(true);
        if (auto renderer = splash->Find<MeshRenderer>()) renderer->OwnMaterial().Tint = currentColor;
    }
}

// Cuts the path at the given cell, keeping that cell when notRemoveThis is true. For a path a, b,
// c, going back to a gives k = 1 and clears b and c, so currentAmount rises by 2. The start cell
// is not in its own list, so k goes from -1 to 0 and the whole path is cleared.
void CaseScript::UnRegister(CaseScript& cell, bool notRemoveThis) {
    const auto found = std::ranges::find(listCase, Ref<CaseScript>(cell));
    std::ptrdiff_t k = found == listCase.end() ? -1 : found - listCase.begin();
    if (notRemoveThis) ++k;
    k = std::max<std::ptrdiff_t>(k, 0);
    while (k < std::ssize(listCase)) {
        ++currentAmount;
        GameManager_Uvrel::instance->ManageCounterPaint(1);
        listCase[static_cast<std::size_t>(k)]->RemoveFromList();
        // Erasing moves the next cell into position k, so k does not advance.
        listCase.erase(listCase.begin() + k);
    }
    ShowCount();
}

void CaseScript::ShowCount() {
    if (!textCount) return;
    textCount->Text = fmt::format("{}", currentAmount);
    if (currentAmount != 0) textCount->Owner().SetActive(true);
}

void CaseScript::RemoveFromList() {
    DetectCollision(kWhite, false);
    parentCase = {};
}

// Clears the path from its end and hands back one step per cell. An empty path gives no vibration.
void CaseScript::Reset() {
    bool removed = false;
    while (currentAmount < maxAmount && !listCase.empty()) {
        ++currentAmount;
        GameManager_Uvrel::instance->ManageCounterPaint(1);
        listCase.back()->RemoveFromList();
        listCase.pop_back();
        removed = true;
    }
    if (removed) VibrationManager::VibrateMedium();
    ShowCount();
}

bool CaseScript::Have(const CaseScript& cell) const {
    return std::ranges::any_of(listCase, [&](const Ref<CaseScript>& listed) { return listed.Get() == &cell; });
}

void CaseScript::Expend() {
    --currentAmount;
    if (currentAmount == 0) {
        VibrationManager::VibrateMedium();
    } else {
        VibrationManager::VibrateLight();
    }
    GameManager_Uvrel::instance->ManageCounterPaint(-1);
    if (!textCount) return;
    const Ref<Text3D> text = textCount;
    TweenScale(textCount->Owner(), Vector3(0), 0.05f).OnComplete(this, [this, text] {
        if (!text) return;
        // The number is read when the shrink ends, so steps taken or returned meanwhile are
        // included.
        text->Text = fmt::format("{}", currentAmount);
        if (currentAmount <= 0) {
            text->Owner().SetActive(false);
            // The scale is restored while hidden, so ShowCount can bring the number back at full
            // size just by activating it.
            text->Owner().SetLocalScale(scaleText);
        } else {
            TweenScale(text->Owner(), scaleText, 0.05f);
        }
    });
}

bool ControllerManager_Uvrel::CheckNextToEachOther(Vector2 pos) const {
    if (!lastTouchCase) return false;
    const Vector2 last = lastTouchCase->posCase;
    // Exact float comparison works because posCase is filled from whole indices. From {2, 3}, cell
    // {2, 4} passes and the diagonal {3, 4} does not.
    return (last.x == pos.x && std::abs(last.y - pos.y) == 1) || (last.y == pos.y && std::abs(last.x - pos.x) == 1);
}

// Returns the axis to roll around, not the direction of travel: a step to the right, where x
// grows, gives {0, -1, 0}. lastTouchCase must be set and still be the previous cell.
Vector3 ControllerManager_Uvrel::CheckDirection(Vector2 currentPos) const {
    const Vector2 last = lastTouchCase->posCase;
    if (last.x < currentPos.x) return {0, -1, 0};
    if (last.x > currentPos.x) return {0, 1, 0};
    if (last.y < currentPos.y) return {-1, 0, 0};
    if (last.y > currentPos.y) return {1, 0, 0};
    return {1, 1, 1};
}

bool ControllerManager_Uvrel::IsDiagonnal(Vector2 previous, Vector2 next) {
    return previous.x != next.x && previous.y != next.y;
}

CaseScript* ControllerManager_Uvrel::CellUnder(Vector2 screen) {
    const auto hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(screen));
    if (!hit || !hit->Target) return nullptr;
    return hit->Target->Owner().FindInParents<CaseScript>().Get();
}

void ControllerManager_Uvrel::OnPress(const PointerEvent& event) {
    if (!canPlay) return;
    if (!gameStarted) {
        gameStarted = true;
        GameManager_Uvrel::instance->StartGame();
    }
    CaseScript* cell = CellUnder(event.Position);
    if (!cell) return;
    if (cell->startCase) {
        lastTouchCase = *cell;
        parentCase = *cell;
        // A start cell is its own parent, so OnDrag treats a return to it as backing up along the
        // same path.
        cell->parentCase = *cell;
        if (cell->IsFull()) cell->Reset();
        canColorDrag = true;
    } else if (cell->parentCase) {
        // Pressing a painted cell clears its whole path and starts no drag.
        cell->parentCase->Reset();
        parentCase = {};
        lastTouchCase = {};
    }
}

void ControllerManager_Uvrel::OnDrag(const PointerEvent& event) {
    if (!canColorDrag || !canPlay || !parentCase) return;
    // A completed path ignores further dragging; pressing its start again resets it.
    if (parentCase->IsFull()) return;
    CaseScript* cell = CellUnder(event.Position);
    if (!cell || cell == lastTouchCase.Get()) return;
    CaseScript& start = *parentCase;
    // Touching another start cell, or skipping past a neighbour, drops the whole path and ends the
    // drag. The path's own start is exempt, so it can be reached from any distance.
    if (cell != &start && (cell->startCase || !CheckNextToEachOther(cell->posCase))) {
        start.Reset();
        canColorDrag = false;
        return;
    }
    // The cell is already on this path, so the drag is backing up: what follows the cell is
    // cleared and drawing goes on from there.
    if (cell->parentCase && cell->parentCase == lastTouchCase->parentCase) {
        start.UnRegister(*cell, true);
        lastTouchCase = *cell;
        return;
    }
    // A cell held by another path fails this test and changes nothing, so the drag can still
    // continue from the last cell.
    if (cell != &start && !start.Have(*cell) && !cell->startCase && !cell->parentCase && start.CanExpend()) {
        // Painting comes before Register shows the cube, and the axis is worked out before
        // lastTouchCase moves. Expend follows both the listing and the parent link, since it may
        // end the level.
        cell->DetectCollision(start.currentColor, true);
        const Vector3 axis = CheckDirection(cell->posCase);
        start.Register(*cell, axis);
        cell->parentCase = start;
        start.Expend();
        lastTouchCase = *cell;
    }
}

void ControllerManager_Uvrel::OnRelease(const PointerEvent&) {
    if (!canColorDrag || !canPlay) return;
    // With needFullLigne set, a path let go before its number is used up is cleared; otherwise it
    // stays as drawn.
    if (needFullLigne && parentCase && !parentCase->IsFull() && !parentCase->IsEmpty()) parentCase->Reset();
    canColorDrag = false;
}

}
