/*
 * Scores the possible taps of a board model by what they clear for the goals, and picks one after
 * looking a move ahead. Judge gives each cell a worth for being hit; a move is worth the sum over
 * its area, plus the value of a special it creates or less that of one it spends. PlanMove keeps
 * the best six, adds half the worth of the best follow-up that BestAfter finds and a small whim,
 * and returns the winner's tap. Judge refers to its board without copying it, so the board must
 * outlive it unchanged.
 */
#include "drive/level/MovePlanner.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace solvanta::drive {
namespace {

using Cell = BoardModel::Cell;
using Cells = std::bitset<CELL_COUNT>;
using Obstacle = OBSTACLE_BLOCK_TYPE;
using Special = SPECIAL_BLOCK_TYPE;

// Worth is counted in blocks of a goal's colour.
constexpr float GOAL_BLOCK = 1;
constexpr float GOAL_OBSTACLE = 3;
constexpr float OTHER_OBSTACLE = 1;  // Breaking it still makes room.
constexpr float OTHER_BLOCK = 0.1f;
constexpr float UNDER_BRING_DOWN = 0.5f;  // A share of the goal, for each block that it sinks by.
constexpr float NEAR_A_GOAL = 0.06f;      // A share of the goal: clearing here may bring a group up to it.
constexpr float CLOSED_DOME = 0.5f;       // Factors: a hit is wasted on a dome unless another follows it.
constexpr float OPEN_DOME = 2;
constexpr float BIG_PUMPKIN_CELL = 0.5f;  // A special crosses two of its cells for one hit.
constexpr float JELLY_HELD_BACK = 3;      // Any hit on jelly also keeps it from growing.
constexpr float LAST_PIECES = 6;
constexpr float BESIDE_A_SPECIAL = 3;
constexpr float SPECIALS_NEEDED = 1.6f;  // A factor, when only specials reach a goal.
constexpr float SAVING_SHARE = 0.7f;     // The part of a special's worth that firing it has to beat.
constexpr int LAST_MOVES = 3;            // Too few to save anything for later.
constexpr float NEXT_MOVE_SHARE = 0.5f;
constexpr float HESITATION = 0.4f;

// One candidate tap. The removed cells are what BestAfter takes off the board, while hits is the
// wider area that also covers obstacles and ice, and decides which domes open.
struct Move {
    Coordi tap;
    float worth = 0;
    std::vector<Coordi> removed;
    Special leaves = Special::NONE;
    Cells hits;
};

bool IsRocket(Special special) {
    return special == Special::ROCKET_HOR || special == Special::ROCKET_VER;
}

// Tested from the largest group down, as a group big enough for a UFO also passes the smaller
// limits. A new rocket is entered as horizontal.
Special SpecialFor(size_t groupSize) {
    if (groupSize >= UFO_GROUP) return Special::UFO;
    if (groupSize >= TNT_GROUP) return Special::TNT;
    return groupSize >= ROCKET_GROUP ? Special::ROCKET_HOR : Special::NONE;
}

// Clipped at the edges: a reach of 1 around (0, 0) gives 4 cells instead of 9. A reach of
// BOARD_SIZE spans the full row or column from any centre.
Cells Rectangle(Coordi centre, int reachX, int reachY) {
    Cells area;
    for (int x = std::max(centre.col - reachX, 0); x <= std::min(centre.col + reachX, BOARD_SIZE - 1); ++x) {
        for (int y = std::max(centre.row - reachY, 0); y <= std::min(centre.row + reachY, BOARD_SIZE - 1);
             ++y) {
            area.set(Coordi{x, y}.Index());
        }
    }
    return area;
}

// A reach of 0 gives one row and one column, a reach of 1 gives three of each.
Cells Cross(Coordi centre, int reach) {
    return Rectangle(centre, BOARD_SIZE, reach) | Rectangle(centre, reach, BOARD_SIZE);
}

// Weighs the moves of one board.
class Judge {
public:
    explicit Judge(const BoardModel& board) : board(board) {
        // The worth of each cell is worked out once here, because many overlapping areas are
        // summed from it later. Jelly under ice is left out, since a hit there meets the ice.
        for (Coordi cell : ALL_CELLS) {
            if (board.At(cell).hasBlock) hitWorth[cell.Index()] += HitWorth(cell);
            jellies[cell.Index()] =
                board.At(cell).type.obstacleType == Obstacle::JELLY && !board.At(cell).ice;
        }
    }

    std::vector<Move> Moves() const {
        std::vector<Move> moves;
        Cells seen;
        for (Coordi cell : ALL_CELLS) {
            // Each free special gets a move of its own, even within a joined set, because the tap
            // is the centre of the blast. A plain group gets just one, and the seen cells keep its
            // other members from repeating it.
            if (board.At(cell).IsFreeSpecial()) moves.push_back(Fire(cell));
            if (!board.At(cell).IsFreePlain() || seen[cell.Index()]) continue;
            const std::vector<Coordi> group = board.Group(cell);
            for (Coordi member : group) seen.set(member.Index());
            if (group.size() >= BLAST_GROUP) moves.push_back(Blast(group));
        }
        return moves;
    }

private:
    bool Wants(Obstacle obstacle) const {
        return std::ranges::count(board.goals, GoalKindOf(obstacle), &BoardModel::Goal::obstacle) > 0;
    }

    // What one piece of a kind is worth to the goals. The last few are hunted, or the bot would sooner make
    // specials for ever.
    float GoalWorth(Obstacle obstacle, BLOCK_COLOR_TYPE color = BLOCK_COLOR_TYPE::NONE) const {
        for (const BoardModel::Goal& goal : board.goals) {
            if (goal.obstacle != GoalKindOf(obstacle)) continue;
            // With 2 pieces left the urgency is 6 / 2 = 3, so an obstacle is worth 9 instead of 3.
            // From 6 pieces upwards the factor stays 1.
            const float urgency = std::max(LAST_PIECES / goal.count, 1.f);
            if (obstacle != Obstacle::NONE) return GOAL_OBSTACLE * urgency;
            // Goals for plain blocks share the kind NONE, so the search goes on until the colour
            // fits as well.
            if (goal.color == color) return GOAL_BLOCK * urgency;
        }
        return 0;
    }

    // The goals that stay where they are until they are hit.
    float TargetWorth(const Cell& cell) const {
        // Ice hides what it covers, so only the ice itself counts until it is broken.
        if (cell.ice) return GoalWorth(Obstacle::ICECUBE);
        const float bubble = cell.bubble ? GoalWorth(Obstacle::BUBBLE) : 0;
        if (!cell.IsObstacle() || cell.IsBringDown()) return bubble;
        return bubble + GoalWorth(cell.type.obstacleType) * HitShare(cell);
    }

    static float HitShare(const Cell& cell) {
        if (cell.type.obstacleType == Obstacle::DOME_PLATE) return cell.isOpenDome ? OPEN_DOME : CLOSED_DOME;
        return cell.type.obstacleType == Obstacle::PUMPKIN_2X2 ? BIG_PUMPKIN_CELL : 1;
    }

    float HitWorth(Coordi at) const {
        const Cell& cell = board.At(at);
        // A bare bring-down piece scores nothing when hit. The gain lies in the blocks beneath it,
        // which are rewarded further down.
        if (cell.IsBringDown() && !cell.ice) return 0;
        // The ordinary worth is a floor and not an extra: an obstacle that a goal wants scores 3,
        // not 4, and one that no goal wants still scores 1.
        float worth =
            std::max(TargetWorth(cell), cell.ice || cell.IsObstacle() ? OTHER_OBSTACLE : OTHER_BLOCK);
        if (cell.IsFreePlain()) worth += GoalWorth(Obstacle::NONE, cell.type.colorType);
        // The whole column above is searched, and the first bring-down piece settles the result.
        // With 6 or more still wanted, an ordinary block below it scores 0.1 + 0.5 * 3 = 1.6. The
        // bonus for nearby goals is then left out.
        for (Coordi above = at + Coordi{0, 1}; above.OnBoard(); ++above.row) {
            if (board.At(above).IsBringDown() && Wants(Obstacle::BRING_DOWN))
                return worth + UNDER_BRING_DOWN * GoalWorth(Obstacle::BRING_DOWN);
        }
        float nearby = 0;
        for (Coordi near : {Coordi{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {0, -2}}) {
            // Only the best neighbour counts, not their sum, so a crowd of targets cannot outweigh
            // a real hit. A target worth 3 adds 0.18.
            nearby = std::max(nearby, TargetWorth(board.At(at + near)));
        }
        return worth + NEAR_A_GOAL * nearby;
    }

    float Worth(const Cells& area) const {
        float worth = 0;
        for (int i = 0; i < CELL_COUNT; ++i) worth += area[i] ? hitWorth[i] : 0;
        // The jelly bonus comes once for each area, however many jellies it touches.
        return worth + ((area & jellies).any() ? JELLY_HELD_BACK : 0);
    }

    // What having the special on the board is worth.
    float Stock(Special special) const {
        // On the last move a new special could never be fired, so it is worth nothing.
        if (special == Special::NONE || board.moves <= 1) return 0;
        const float worth = IsRocket(special) ? 4 : special == Special::TNT ? 7 : 9;
        // A rocket is worth 4, or 6.4 when pumpkins are a goal or its own kind is one.
        return Wants(Obstacle::PUMPKIN) || Wants(GoalKindOf(special)) ? worth * SPECIALS_NEEDED : worth;
    }

    static bool TakesBlast(const Cell& cell, BLOCK_COLOR_TYPE color) {
        if (cell.ice) return true;
        // Ice has been dealt with above and takes any blast. Pumpkins ignore a plain blast, and an
        // obstacle of a real colour yields only to a group of that colour.
        if (!cell.IsObstacle() || GoalKindOf(cell.type.obstacleType) == Obstacle::PUMPKIN) return false;
        return !IsRealColor(cell.type.colorType) || cell.type.colorType == color;
    }

    // The blocks themselves, and the obstacles and ice beside them.
    Cells WithBorder(const std::vector<Coordi>& blocks) const {
        // Being a set, the area counts an obstacle once even when several blocks of the group
        // touch it.
        Cells area;
        for (Coordi block : blocks) {
            area.set(block.Index());
            for (Coordi next : block.Neighbours()) {
                if (TakesBlast(board.At(next), board.At(block).type.colorType)) area.set(next.Index());
            }
        }
        return area;
    }

    Move Blast(const std::vector<Coordi>& group) const {
        const Cells hits = WithBorder(group);
        Move move{group.front(), Worth(hits), group, SpecialFor(group.size()), hits};
        // Without a special the tapped member makes no difference to the score, so the first one
        // will do.
        if (move.leaves == Special::NONE) return move;

        // The special appears under the finger, so aim it.
        const auto promise = [&](Coordi cell) {
            const bool joins = std::ranges::any_of(
                cell.Neighbours(), [&](Coordi next) { return board.At(next).IsFreeSpecial(); });
            const Cells reach = IsRocket(move.leaves) ? Cross(cell, 0) : Rectangle(cell, 1, 1);
            // The area around the cell is weighed at a tenth of its worth, enough to choose
            // between cells of the group without drowning the blast itself.
            return (joins ? BESIDE_A_SPECIAL : 0) + OTHER_BLOCK * Worth(reach);
        };
        move.tap = std::ranges::max(group, {}, promise);
        move.worth += Stock(move.leaves) + promise(move.tap);
        // The new special takes the tapped cell, so that cell must survive the removal: a group of
        // 5 removes only 4.
        std::erase(move.removed, move.tap);
        return move;
    }

    Cells Reach(Coordi cell, Special special) const {
        if (special == Special::TNT) return Rectangle(cell, 1, 1);
        // Whatever is neither TNT nor a horizontal rocket is taken as a vertical one, so callers
        // must keep UFOs away from here.
        return special == Special::ROCKET_HOR ? Rectangle(cell, BOARD_SIZE, 0)
                                              : Rectangle(cell, 0, BOARD_SIZE);
    }

    std::vector<Coordi> BlocksOf(BLOCK_COLOR_TYPE color) const {
        std::vector<Coordi> blocks;
        for (Coordi cell : ALL_CELLS) {
            if (board.At(cell).IsFreePlain() && board.At(cell).type.colorType == color)
                blocks.push_back(cell);
        }
        return blocks;
    }

    Cells CombinationReach(Coordi tap, const std::vector<Coordi>& set) const {
        const auto special = [&](Coordi cell) { return board.At(cell).type.specialType; };
        const auto ufos = std::ranges::count(set, Special::UFO, special);
        const auto tnts = std::ranges::count(set, Special::TNT, special);
        // The cases run from strongest to weakest, and the later ones rely on the earlier: two
        // UFOs clear the board, and a lone special without a UFO keeps its own reach.
        if (ufos >= 2) return ~Cells();
        if (ufos == 0 && set.size() == 1) return Reach(tap, special(tap));
        // The number of TNTs doubles as the reach: rockets alone give one row and column, one TNT
        // among them gives three of each. Two TNTs give a square of 5 x 5 around the tap.
        if (ufos == 0) return tnts >= 2 ? Rectangle(tap, 2, 2) : Cross(tap, tnts);

        const auto blocks = BlocksOf(board.At(*std::ranges::find(set, Special::UFO, special)).type.colorType);
        if (set.size() == 1) return WithBorder(blocks);
        Cells area;
        for (size_t i = 0; i < blocks.size(); ++i) {
            // Joined with a UFO, each free block of its colour acts as a special. TNT takes
            // precedence over rockets; otherwise the blocks alternate, the first vertical and the
            // second horizontal.
            area |= Reach(blocks[i], tnts > 0 ? Special::TNT
                                     : i % 2  ? Special::ROCKET_HOR
                                              : Special::ROCKET_VER);
        }
        return area;
    }

    Move Fire(Coordi tap) const {
        constexpr float SECOND_BLAST = 1.5f;
        const std::vector<Coordi> set = board.Group(tap);
        Cells area = CombinationReach(tap, set);
        Move move{tap, 0, set};
        bool blastsTwice = false;
        for (Coordi cell : set) {
            const Special special = board.At(cell).type.specialType;
            blastsTwice |= special == Special::TNT;
            // A special that is itself a goal earns its worth by being fired. Otherwise it costs
            // part of its stock, 7 * 0.7 = 4.9 for an ordinary TNT, unless 3 moves or fewer are
            // left.
            if (Wants(GoalKindOf(special))) {
                move.worth += GoalWorth(GoalKindOf(special));
            } else if (board.moves > LAST_MOVES) {
                move.worth -= Stock(special) * SAVING_SHARE;
            }
        }
        for (Coordi cell : ALL_CELLS) {
            const Cell& hit = board.At(cell);
            // The area grows during the pass, so a special caught early can set off one later in
            // the order. Members of the fired set are skipped, as their joint reach is already in
            // the area.
            const bool chains =
                area[cell.Index()] && hit.IsFreeSpecial() && hit.type.specialType != Special::UFO;
            if (chains && std::ranges::count(set, cell) == 0) area |= Reach(cell, hit.type.specialType);
        }
        for (Coordi cell : ALL_CELLS) {
            if (area[cell.Index()] && board.At(cell).IsFreePlain()) move.removed.push_back(cell);
        }
        move.hits = area;
        // Any TNT in the set raises the worth of the whole area by half, so an area worth 4 counts
        // as 6.
        move.worth += Worth(area) * (blastsTwice ? SECOND_BLAST : 1);
        return move;
    }

    const BoardModel& board;
    std::array<float, CELL_COUNT> hitWorth{};
    Cells jellies;
};

// Takes the board by value, so the trial move never touches the caller's model.
float BestAfter(BoardModel board, const Move& move) {
    if (--board.moves <= 0) return 0;
    // Rockets change direction with each move, so the follow-up has to be judged with them turned.
    // This comes before the new special is placed, which therefore stays as it was entered.
    for (Cell& cell : board.cells) {
        Special& special = cell.type.specialType;
        if (IsRocket(special))
            special = special == Special::ROCKET_HOR ? Special::ROCKET_VER : Special::ROCKET_HOR;
    }
    // A closed dome that is hit is open for the next move only. One that is missed, or hit while
    // open, counts as closed.
    for (int i = 0; i < CELL_COUNT; ++i)
        board.cells[i].isOpenDome = move.hits[i] && !board.cells[i].isOpenDome;
    // Placed before the removal, while the index of the tap still refers to the board that the
    // move was judged on.
    if (move.leaves != Special::NONE) board.cells[move.tap.Index()].type.specialType = move.leaves;
    board.Remove(move.removed);
    float best = 0;
    for (const Move& next : Judge(board).Moves()) best = std::max(best, next.worth);
    return best;
}

}  // namespace

std::optional<Coordi> PlanMove(const BoardModel& board, std::mt19937& random) {
    std::vector<Move> moves = Judge(board).Moves();
    if (moves.empty()) return std::nullopt;

    // Like a person, the bot thinks ahead only about the moves that catch its eye.
    constexpr size_t SHORTLIST = 6;
    // Equal moves keep their board order, so the same board and generator state give the same
    // choice.
    std::ranges::stable_sort(moves, std::greater(), &Move::worth);
    moves.resize(std::min(moves.size(), SHORTLIST));
    for (Move& move : moves) {
        // The whim lies between 0 and 0.4, so it can sway close calls but not outweigh a whole
        // block of a goal's colour. Each shortlisted move takes one draw.
        const float whim =
            HESITATION * static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
        // With whims aside, a move worth 5 whose best follow-up is worth 4 reaches 7, and beats a
        // move worth 6 followed by one worth 1, which reaches 6.5.
        move.worth += NEXT_MOVE_SHARE * BestAfter(board, move) + whim;
    }
    return std::ranges::max_element(moves, {}, &Move::worth)->tap;
}

}  // namespace solvanta::drive
