// The game's files on a disk that refuses to write the files of the names it is given, as a full one would.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "platform/Files.h"

namespace solvanta::test {

class RefusingDisk final : public platform::Files {
public:
    using Files::Files;
    ~RefusingDisk() override { StopBackground(); }

    // Until the next call, for the reason given; none takes every refusal back.
    void Refuse(std::set<std::string> names, std::errc why = std::errc::no_space_on_device) {
        const std::scoped_lock lock(mutex);
        refused = std::move(names);
        cause = std::make_error_code(why);
    }

protected:
    void WriteWhole(const platform::Path& path, std::string_view bytes) override {
        {
            const std::scoped_lock lock(mutex);
            if (refused.contains(path.filename().string()))
                throw platform::FileError("Cannot write " + path.string() + ": " + cause.message(), cause);
        }
        Files::WriteWhole(path, bytes);
    }

private:
    std::mutex mutex;
    std::set<std::string> refused;
    std::error_code cause;
};

}  // namespace solvanta::test
