/*
 * Compiles the text of a level into one JSON record. CompileLevel cuts each line at its # and
 * feeds it to a Compiler, which takes a line with a colon as a setting and any other as a row of
 * the board; Record then writes out what has gathered. The parsing helpers throw bare messages, to
 * which CompileLevel adds the line and CompileLevelFile the file. Settings may stand before,
 * between or after the rows, since the record is put together only at the end.
 */
#include "levels/LevelSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace solvanta {
namespace {

using Words = std::vector<std::string>;

constexpr int SIZE = 9;
constexpr int DEFAULT_WEIGHT = 10;
constexpr int COLLECT_MODE = 0;
constexpr int BRING_DOWN_MODE = 1;

Words SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// "R 5,,G" gives three items, the middle one without words, which the callers refuse by its size.
// A comma at the very end adds no item.
std::vector<Words> SplitList(const std::string& text) {
    std::vector<Words> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(SplitWords(item));
    return items;
}

// The whole word must be used up, so "12a" is refused, as are an empty word, a leading plus and a
// value too large for an int. A minus sign passes, so callers that need a range must check it.
int Number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    }
    return value;
}

int SingleNumber(const std::string& text) {
    const Words words = SplitWords(text);
    if (words.size() != 1) throw std::runtime_error("one number is expected");
    return Number(words[0]);
}

// The short symbols of the legend; any other word is a map code as it stands.
std::string Code(const std::string& symbol) {
    static const std::map<std::string, std::string> legend{
        {"R", "b1"}, {"O", "b2"},  {"Y", "b3"}, {"G", "b4"}, {"B", "b5"}, {"V", "b6"},
        {"?", "br"}, {"*", "bcr"}, {".", "0"},  {"_", "bn"}, {"+", "bn"}};
    if (const auto entry = legend.find(symbol); entry != legend.end()) return entry->second;
    // Letters and digits alone keep the record's separators and quotes out of a code. The
    // parameter is an unsigned char because isalnum is undefined for negative values.
    if (symbol.empty() || !std::ranges::all_of(symbol, [](unsigned char c) { return std::isalnum(c); })) {
        throw std::runtime_error(fmt::format("'{}' is neither a symbol nor a code", symbol));
    }
    return symbol;
}

// "4", "0-2" and "0 8" name columns; naming none means all.
std::vector<int> Columns(const Words& ranges) {
    std::vector<int> columns;
    for (const std::string& range : ranges.empty() ? Words{"0-8"} : ranges) {
        // "0-2" gives 0, 1 and 2. Without a dash, substr takes the whole word and the range is one
        // column. A word that begins with a dash leaves an empty first number, which Number
        // refuses, so no column is negative.
        const size_t dash = range.find('-');
        const int first = Number(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : Number(range.substr(dash + 1));
        if (first > last || last >= SIZE) throw std::runtime_error("columns run from 0 to 8");
        for (int x = first; x <= last; ++x) columns.push_back(x);
    }
    return columns;
}

// Gathers a single level. Goals and rows are only ever added to, so another level needs a fresh
// object; the other settings keep the value given last, refills and queues for each column apart.
class Compiler {
public:
    void Read(const std::string& line) {
        // A line that held nothing but a comment arrives here blank.
        if (SplitWords(line).empty()) return;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return ReadRow(SplitWords(line));

        // "refill 0-2: R 5, G" splits into the name refill, the column word "0-2" and the value
        // after the colon.
        Words head = SplitWords(line.substr(0, colon));
        if (head.empty()) throw std::runtime_error("a setting needs a name");
        ReadSetting(head[0], {head.begin() + 1, head.end()}, line.substr(colon + 1));
    }

    std::string Record(int number) const {
        if (moves < 1) throw std::runtime_error("the level needs its moves");
        const auto [blocks, covers] = BoardStrings();
        // Unset queues and refill tables are joined as empty strings, so that a column can be told
        // by its position: a queue of R and O for column 2 alone gives "__b1/b2______". A bool is
        // formatted as true or false, which JSON takes as it is.
        return fmt::format(
            R"({{"gid":{},"block_data":"{}","block_cover_data":"{}","drop_block_data":"{}","drop_rate":"{}",)"
            R"("goal_data":"{}","game_mode":{},"star_point_1":{},"star_point_2":{},"star_point_3":{},)"
            R"("move":{},"moves_crystal":0,"difficulty":{},"isHardLevel":{}}})",
            number, blocks, covers, fmt::join(queues, "_"), fmt::join(refills, "|"), goals, mode, stars[0],
            stars[1], stars[2], moves, difficulty, difficulty > 0);
    }

private:
    struct Cell {
        std::string code;
        std::string cover;
    };

    void ReadSetting(const std::string& name, const Words& columns, const std::string& value) {
        if (name == "moves") {
            moves = SingleNumber(value);
        } else if (name == "difficulty") {
            difficulty = SingleNumber(value);
        } else if (name == "stars") {
            const Words words = SplitWords(value);
            // This must come before the transform, which writes one number for each word into an
            // array that holds exactly three.
            if (words.size() != stars.size()) throw std::runtime_error("three scores are expected");
            std::ranges::transform(words, stars.begin(), Number);
        } else if (name == "goals") {
            ReadGoals(value);
        } else if (name == "refill") {
            for (int x : Columns(columns)) refills[x] = RefillTable(value);
        } else if (name == "queue") {
            for (int x : Columns(columns)) queues[x] = Queue(value);
        } else {
            throw std::runtime_error(fmt::format("there is no setting '{}'", name));
        }
    }

    void ReadGoals(const std::string& value) {
        for (const Words& goal : SplitList(value)) {
            if (goal.size() != 2) throw std::runtime_error("a goal is a code and a count");
            // "R 20" adds "b1_20/" to the goals.
            goals += fmt::format("{}_{}/", Code(goal[0]), Number(goal[1]));
            // One such goal sets the mode of the whole level, and goals after it do not set it
            // back.
            if (goal[0].starts_with("bd")) mode = BRING_DOWN_MODE;
        }
    }

    // "R 5, G" becomes "b1_5/b4_10/", the second entry taking the default weight.
    static std::string RefillTable(const std::string& value) {
        std::string table;
        for (const Words& entry : SplitList(value)) {
            if (entry.empty() || entry.size() > 2)
                throw std::runtime_error("a refill is a code and a weight");
            table +=
                fmt::format("{}_{}/", Code(entry[0]), entry.size() == 2 ? Number(entry[1]) : DEFAULT_WEIGHT);
        }
        return table;
    }

    static std::string Queue(const std::string& value) {
        Words codes = SplitWords(value);
        // The record's format cannot hold a queue of one.
        if (codes.size() < 2) throw std::runtime_error("a queue needs at least two pieces");
        std::ranges::transform(codes, codes.begin(), Code);
        return fmt::format("{}", fmt::join(codes, "/"));
    }

    void ReadRow(const Words& symbols) {
        if (symbols.size() > SIZE || rows.size() == SIZE)
            throw std::runtime_error("the board is 9 x 9 at most");
        // New rows go in at the front, so rows[0] is the one read just before. Comparing with it
        // each time keeps all rows equally long.
        if (!rows.empty() && symbols.size() != rows[0].size())
            throw std::runtime_error("the rows differ in length");
        std::vector<Cell> row;
        for (const std::string& symbol : symbols) {
            // "(R)" is the code b1 under the cover obu, and "[R]" the same code under oic.
            // Brackets with nothing between them reach Code as an empty symbol and are refused
            // there.
            const bool bubble = symbol.starts_with('(') && symbol.ends_with(')');
            const bool ice = symbol.starts_with('[') && symbol.ends_with(']');
            if (bubble || ice) {
                row.push_back({Code(symbol.substr(1, symbol.size() - 2)), ice ? "oic" : "obu"});
            } else {
                row.push_back({Code(symbol), ""});
            }
        }
        // The source lists the board from the top down, so the row read last ends up at y 0.
        rows.insert(rows.begin(), std::move(row));
    }

    // Goes column by column, each from the bottom up, and always gives 81 codes: the cell at x, y
    // stands at place x * 9 + y. A smaller board is filled up with "0" on the right and at the
    // top. Covers are listed only where there is one, so "(R)" in column 2 of the bottom row gives
    // "2_0_obu/".
    std::pair<std::string, std::string> BoardStrings() const {
        Words blocks;
        std::string covers;
        for (size_t x = 0; x < SIZE; ++x) {
            for (size_t y = 0; y < SIZE; ++y) {
                const Cell cell = y < rows.size() && x < rows[y].size() ? rows[y][x] : Cell{"0", ""};
                blocks.push_back(cell.code);
                if (!cell.cover.empty()) covers += fmt::format("{}_{}_{}/", x, y, cell.cover);
            }
        }
        return {fmt::format("{}", fmt::join(blocks, "/")), covers};
    }

    int moves = 0;
    int difficulty = 0;
    int mode = COLLECT_MODE;
    std::array<int, 3> stars{1000, 2000, 3000};
    std::string goals;
    std::array<std::string, SIZE> refills;
    std::array<std::string, SIZE> queues;
    std::vector<std::vector<Cell>> rows;  // Bottom row first.
};

}  // namespace

std::string CompileLevel(int number, std::string_view source) {
    Compiler compiler;
    std::istringstream lines{std::string(source)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            compiler.Read(line.substr(0, line.find('#')));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    // That the moves are missing shows only after the last line, so this error carries no line
    // number.
    return compiler.Record(number);
}

std::string CompileLevelFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    const std::string name = file.filename().string();
    int number = 1;
    // Reading stops at the first character that is no digit, so 007.level gives 7. A name that
    // does not start with a number leaves the 1.
    std::from_chars(name.data(), name.data() + name.size(), number);
    try {
        return CompileLevel(number, std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace solvanta
