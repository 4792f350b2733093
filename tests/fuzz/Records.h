// The check for everything that is read as a record.
#pragma once

#include "fuzz/Fuzz.h"
#include "platform/RecordJson.h"

namespace solvanta::fuzz {

// What the game accepts it may save, and a save that cannot be read again is lost progress.
template <class Record>
void ReadAndSave(const platform::Json& json) {
    const std::optional<Record> record = platform::FromJson<Record>(json);
    if (!record) return;
    Require(platform::FromJsonText<Record>(platform::ToJsonText(*record)).has_value(),
            "a record that was saved can be read");
}

template <class... Records>
void ReadAsEach(std::string_view text) {
    if (const auto json = platform::Json::Parse(text)) (ReadAndSave<Records>(*json), ...);
}

}  // namespace solvanta::fuzz
