/*
 * Lists a record's field names and types as text, read from its JSON form.
 */
#include "data/network/NetLevelEndParams.h"

#include <fmt/format.h>

#include "platform/RecordJson.h"

namespace solvanta {

std::string IngamePlayDataBigQuery::ToString() const {
    const platform::Json fields = platform::ToJson(*this);
    std::string lines;
    for (const auto& [name, value] : fields.Members()) {
        // For gid this gives "gid:int gid"; whatever is not a JSON string counts as int.
        lines += fmt::format("{0}:{1} {0}  \n", name, value.IsString() ? "std::string" : "int");
    }
    return lines + "ToString:std::string ToString()  \n";
}

}  // namespace solvanta
