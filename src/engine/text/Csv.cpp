/*
 * Splits the text in one pass, with a flag for being inside quotes. The two public functions
 * differ only in whether text that ends inside quotes is refused.
 */
#include "engine/text/Csv.h"

#include <stdexcept>
#include <utility>

namespace solvanta {
namespace {

std::vector<CsvRow> Parse(std::string_view text, bool& quoted) {
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    std::vector<CsvRow> rows;
    CsvRow row(1);
    const auto endRow = [&] {
        // A single empty field is a blank line and is dropped, while a line with just a comma
        // gives two empty fields and is kept.
        if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
        row = CsvRow(1);
    };

    quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\r') continue;
        // Tested before the single quote, so that "a""b" reads as a"b instead of closing after the
        // a.
        if (quoted && text.substr(at, 2) == "\"\"") {
            row.back() += text[++at];
        } else if (character == '"' && (quoted || row.back().empty())) {
            // A quote opens a quoted part only while the field is empty; in 5"x it is plain text.
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            row.emplace_back();
        } else if (character == '\n' && !quoted) {
            endRow();
        } else {
            row.back() += character;
        }
    }
    endRow();
    return rows;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    bool unclosed = false;
    return Parse(text, unclosed);
}

std::vector<CsvRow> ParseWholeCsv(std::string_view text) {
    bool unclosed = false;
    std::vector<CsvRow> rows = Parse(text, unclosed);
    if (unclosed) throw std::invalid_argument("a quoted field is never closed");
    return rows;
}

}  // namespace solvanta
