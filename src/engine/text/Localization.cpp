/*
 * Looks texts up by language and then by key. Each import writes to byLanguage, and shipped ones
 * also to a second map, so a shipped text can still be read after a download has replaced it. Both
 * maps and the current language live in the run's Tables, whose constructor reads the shipped
 * files.
 */
#include "engine/text/Localization.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/RunState.h"
#include "engine/text/Csv.h"

namespace solvanta {
namespace {

std::string WithLineBreaks(std::string text) {
    // The search resumes at the line break just written, which cannot match again, so the loop
    // moves on.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

struct Tables {
    using Terms = std::map<std::string, std::string, std::less<>>;
    using Languages = std::map<std::string, Terms, std::less<>>;
    enum class Origin { Shipped, Downloaded };

    // The shipped tables must be whole; a downloaded one is taken as far as it goes.
    Tables() {
        for (const std::string& name : Assets::Names("text")) {
            const std::string path = "text/" + name + ".csv";
            try {
                Import(ParseWholeCsv(Assets::Read(path)), Origin::Shipped);
            } catch (const std::invalid_argument& error) {
                // Rethrown with the path, since the parser does not know which file it was given.
                throw AssetError(path + ": " + error.what());
            }
        }
    }

    int Import(const std::vector<CsvRow>& rows, Origin origin) {
        int taken = 0;
        // Row 0 is the header. Without rows the loop never runs, so rows[0] is not touched.
        for (size_t index = 1; index < rows.size(); ++index) {
            const CsvRow& row = rows[index];
            // Guards both rows: under a header of four columns, a row of two fills just the first
            // language, and fields beyond the header are ignored.
            const size_t columns = std::min(row.size(), rows[0].size());
            for (size_t column = 1; column < columns; ++column) {
                // A key that is already there is overwritten, so the latest import wins.
                std::string& text = byLanguage[rows[0][column]][row[0]] = WithLineBreaks(row[column]);
                if (origin == Origin::Shipped) shipped[rows[0][column]][row[0]] = text;
            }
            if (columns > 1) ++taken;
        }
        return taken;
    }

    // An unknown language and an unknown key both give no value, and neither adds an entry to the
    // maps.
    static std::optional<std::string> Find(const Languages& languages, std::string_view language,
                                           std::string_view key) {
        const auto terms = languages.find(language);
        if (terms == languages.end()) return std::nullopt;
        const auto term = terms->second.find(key);
        return term == terms->second.end() ? std::nullopt : std::optional(term->second);
    }

    Languages byLanguage;
    Languages shipped;
    std::string language = "English";
};

}  // namespace

int Localization::Import(std::string_view csv) {
    return RunState<Tables>().Import(ParseCsv(csv), Tables::Origin::Downloaded);
}

int Localization::ImportShipped(std::string_view csv) {
    return RunState<Tables>().Import(ParseCsv(csv), Tables::Origin::Shipped);
}

void Localization::SetLanguage(std::string language) {
    RunState<Tables>().language = std::move(language);
}

const std::string& Localization::Language() {
    return RunState<Tables>().language;
}

bool Localization::HasLanguage(std::string_view language) {
    // A language counts once some row has a field in its column; a header alone does not create
    // it.
    return RunState<Tables>().byLanguage.contains(language);
}

std::optional<std::string> Localization::Find(std::string_view key) {
    const Tables& tables = RunState<Tables>();
    return Tables::Find(tables.byLanguage, tables.language, key);
}

std::optional<std::string> Localization::FindShipped(std::string_view key) {
    const Tables& tables = RunState<Tables>();
    return Tables::Find(tables.shipped, tables.language, key);
}

std::string Localization::Get(std::string_view key) {
    return Find(key).value_or(std::string(key));
}

}  // namespace solvanta
