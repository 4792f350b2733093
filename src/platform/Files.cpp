#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace solvanta::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* AppFolder = "solvanta";
constexpr mode_t OwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view verb, const Path& path, std::string_view cause) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), cause));
}

Path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) return Path(folder) / AppFolder;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / AppFolder;
}

class OutputFile {
public:
    OutputFile(const Path& path, int flags)
        : path(path), descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, OwnerOnly)) {
        if (descriptor < 0) Fail("write", path, std::strerror(errno));
    }
    ~OutputFile() { close(descriptor); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail("write", path, std::strerror(errno));
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    void Sync() {
        if (fdatasync(descriptor) != 0) Fail("write", path, std::strerror(errno));
    }

private:
    Path path;
    int descriptor;
};

template <class Iterator>
std::vector<Path> SortedEntries(const Path& folder) {
    std::vector<Path> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

Folders Folders::Locate(const std::optional<Path>& dataDir) {
    std::error_code ignored;
    const Path program = fs::read_symlink("/proc/self/exe", ignored);
    const Path shipped = program.parent_path().parent_path() / "share" / AppFolder;
    if (dataDir) return {shipped, fs::absolute(*dataDir), fs::absolute(*dataDir) / "cache"};
    return {shipped, XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache")};
}

std::optional<std::string> Files::Read(const Path& path, uintmax_t maxBytes) const {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Files::Exists(const Path& path) const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

uintmax_t Files::Size(const Path& path) const {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::vector<Path> Files::List(const Path& folder) const {
    return SortedEntries<fs::directory_iterator>(folder);
}

std::vector<Path> Files::ListFilesBelow(const Path& folder) const {
    std::vector<Path> paths = SortedEntries<fs::recursive_directory_iterator>(folder);
    std::erase_if(paths, [](const Path& path) { return fs::is_directory(path); });
    return paths;
}

void Files::Write(const Path& path, std::string_view bytes) {
    Files::CreateFolder(path.parent_path());
    const Path partial = Path(path) += ".partial";
    try {
        OutputFile file(partial, O_TRUNC);
        file.Write(bytes);
        file.Sync();
        Files::Move(partial, path);
    } catch (const FileError&) {
        unlink(partial.c_str());
        throw;
    }
}

void Files::Append(const Path& path, std::string_view bytes) {
    Files::CreateFolder(path.parent_path());
    OutputFile(path, O_APPEND).Write(bytes);
}

void Files::Move(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("write", to, error.message());
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.message());
}

void Files::Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error.message());
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

}  // namespace solvanta::platform
