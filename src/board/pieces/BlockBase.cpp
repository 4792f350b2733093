/*
 * Carries out what pieces share: drawing order, falling, covers, the refusal wobble and gathering.
 * Position is driven either by physics steps or by the tween in flight, and each new movement
 * kills the old tween first. Gathering runs on timed routines that end by hiding the piece in
 * PANG_WITHOUT_SCORE, which derived classes can replace through OnGatheredAround and OnFlownIn.
 */
#include "board/pieces/BlockBase.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/BlockCoverBase.h"
#include "board/tiles/TileBase.h"
#include "engine/assets/Binder.h"
#include "engine/scene/Spawner.h"
#include "engine/ui/Image.h"

namespace solvanta {
namespace {

constexpr float GRAVITY = 0.02f;  // Cells a step, each step.
constexpr float REFUSAL_DEGREES = 10;
constexpr float REFUSAL_SWING_SECONDS = 0.06f;
constexpr float WIND_UP_CELLS = 0.3f;
constexpr float WIND_UP_SECONDS = 0.2f;
constexpr float SHUFFLE_SECONDS = 0.4f;

}  // namespace

void BlockBase::Bind(Binder& bind) {
    bind.Field("idleSprite", idleSprite);
}

Ref<SpriteRenderer> BlockBase::GetIdleSprite() const {
    return idleSprite;
}

void BlockBase::ShowIdleSprite(bool show) {
    idleSprite->Self().SetActive(show);
}

TileBase& BlockBase::Tile() const {
    // The piece's cell must have a tile, since the result is a reference.
    return *Board().GetTile(cell);
}

bool BlockBase::IsOnBoard() const {
    // The cell is kept after the piece has left it, so the board's present occupant is compared
    // with this very object.
    return Board().GetBlock(cell).Get() == this;
}

void BlockBase::SetXY(Coordi newCell) {
    cell = newCell;
    // Row 3 gives -34 + 6 = -28, and the odd number above it stays free.
    originalSortingOrder = baseSortOrder + 2 * cell.row;
    Self().order = originalSortingOrder;
}

void BlockBase::SetBlockOrderUp() {
    // Taking the base off lifts the piece above 0 but keeps the rows in order: row 0 gets 1 and
    // row 3 gets 7.
    Self().order = originalSortingOrder - baseSortOrder + 1;
}

void BlockBase::SetBlockOrderOriginal() {
    Self().order = originalSortingOrder;
}

bool BlockBase::ClickBlock() {
    Wobble(REFUSAL_DEGREES, REFUSAL_SWING_SECONDS);
    return false;
}

void BlockBase::Wobble(float degrees, float swingSeconds) {
    // The sequence is built on the first call and restarted after that, so the arguments count
    // only once.
    if (touchFailSequence) return touchFailSequence->Restart();
    // The half swings at both ends start and finish upright. With 0.06 seconds a swing, the whole
    // takes 0.03 + 3 * 0.06 + 0.03 = 0.24 seconds.
    touchFailSequence = tween::Sequence(this)
                            .Append(tween::Rotate(Self(), -degrees, swingSeconds / 2))
                            .Append(tween::Rotate(Self(), degrees, swingSeconds))
                            .Append(tween::Rotate(Self(), -degrees, swingSeconds))
                            .Append(tween::Rotate(Self(), degrees, swingSeconds))
                            .Append(tween::Rotate(Self(), 0, swingSeconds / 2));
}

bool BlockBase::HasHardCover() const {
    const Ref<BlockCoverBase> cover = Board().GetBlockCover(cell);
    return cover && cover->IsHardCover();
}

bool BlockBase::TryCollectHardCover() {
    if (!HasHardCover()) return false;
    // This only marks the piece; the cover is broken later, by TryCoverPang.
    SetBlockState(BLOCK_STATE_TYPE::COVER_PANG);
    return true;
}

bool BlockBase::TryCoverPang() {
    const Ref<BlockCoverBase> cover = Board().GetBlockCover(cell);
    if (!cover) return false;
    // The cover takes the hit, and the piece under it goes back to rest.
    SetBlockState(BLOCK_STATE_TYPE::IDLE);
    cover->PangBlockCoverFX();
    return true;
}

void BlockBase::Despawn() {
    Board().Pool().Despawn(Self());
}

void BlockBase::DespawnAfter(float seconds) {
    Board().Pool().DespawnAfter(Self(), seconds);
}

void BlockBase::PhysicsUpdate() {
    // FallToward moves the piece, so it must run only while the state is DROP.
    if (IsFalling() && FallToward(CellPosition(cell))) Land();
}

bool BlockBase::FallToward(Vec2 target) {
    flight.Kill();
    // The speed grows after the move. The first steps from rest cover 0, 0.02 and 0.04 cells, and
    // the speed carries over if the target changes in mid-fall.
    const float y = Self().position.y - accel * CELL_PIXELS;
    const bool arrived = y <= target.y;
    // A step that would overshoot is cut off at the target, so the piece comes to rest exactly on
    // its cell.
    Self().position = {target.x, arrived ? target.y : y};
    accel = arrived ? 0 : accel + GRAVITY;
    return arrived;
}

void BlockBase::Land() {
    SetBlockState(BLOCK_STATE_TYPE::IDLE);
    ShowAnimAfterDrop();
}

void BlockBase::UpdatePositionByColRow() {
    // The piece first backs off from its goal: going from column 5 to 2 it starts with +0.3. Equal
    // coordinates take the negative branch, so a piece that keeps its column still swings by -0.3.
    const auto backAway = [](int from, int to) { return from > to ? WIND_UP_CELLS : -WIND_UP_CELLS; };
    const Vec2 windUp{backAway(prevCell.col, cell.col), backAway(prevCell.row, cell.row)};
    flight.Kill();
    flight = tween::Sequence(this)
                 .Append(tween::Move(Self(), CellPosition(prevCell, windUp), WIND_UP_SECONDS))
                 .Append(tween::Move(Self(), CellPosition(cell), SHUFFLE_SECONDS));
}

void BlockBase::CombineCenter(Action<> onComplete) {
    // Written directly and not through SetBlockState, so that no override can refuse or change it.
    stateType = BLOCK_STATE_TYPE::ALL_COMBINE;
    StartRoutine(AwaitGathering(onComplete));
}

Routine BlockBase::AwaitGathering(Action<> onComplete) {
    co_await Seconds(GATHER_SECONDS);
    // The centre is already spent and hidden when the callback runs, which can therefore put
    // something new in its place.
    OnGatheredAround();
    onComplete();
}

void BlockBase::OnGatheredAround() {
    stateType = BLOCK_STATE_TYPE::PANG_WITHOUT_SCORE;
    ShowIdleSprite(false);
}

void BlockBase::CombineBlocks(Coordi target, bool ufoRemove) {
    stateType = BLOCK_STATE_TYPE::ALL_COMBINE;
    SetBlockOrderUp();  // It flies over its neighbours.
    flight.Kill();
    // The tween lasts as long as the centre's wait, and AwaitArrival, not the tween, decides when
    // the piece is in.
    flight = tween::Move(Self(), CellPosition(target), GATHER_SECONDS);
    StartRoutine(AwaitArrival(ufoRemove));
}

// Timed like the centre's wait and not by the tween, so that at any frame rate everyone is in when it ends.
Routine BlockBase::AwaitArrival(bool ufoRemove) {
    co_await Seconds(GATHER_SECONDS);
    OnFlownIn(ufoRemove);
}

void BlockBase::OnFlownIn(bool) {
    stateType = BLOCK_STATE_TYPE::PANG_WITHOUT_SCORE;
    ShowIdleSprite(false);
}

}  // namespace solvanta
