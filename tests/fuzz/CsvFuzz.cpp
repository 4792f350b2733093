// A downloaded story text.

#include "engine/text/Csv.h"
#include "fuzz/Fuzz.h"

namespace solvanta::fuzz {

// A quote inside the field is doubled, so a"b is written as "a""b".
std::string Quoted(const std::string& field) {
    std::string text = "\"";
    for (const char character : field) text.append(character == '"' ? 2 : 1, character);
    return text + '"';
}

void Fuzz(std::string_view input) {
    const std::vector<CsvRow> rows = ParseCsv(input);
    std::string text;
    for (const CsvRow& row : rows) {
        Require(!row.empty(), "a row has a key");
        for (const std::string& field : row) text += Quoted(field) + ',';
        // Each field left a comma behind it, so the last one becomes the line end; this needs the
        // row to have a field, as required above.
        text.back() = '\n';
    }
    Require(ParseCsv(text) == rows, "quoted fields read as they were written");
}

}  // namespace solvanta::fuzz
