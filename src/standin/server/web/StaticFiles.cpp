// The content host and the web pages: folders of the share folder, served as they lie.
#include "standin/server/Backend.h"
#include "standin/server/Router.h"

namespace solvanta::standin {
namespace {

using platform::Path;

std::string ContentType(const Path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".mp4", "video/mp4"},
        {".json", "application/json"},
    };
    // The match is exact and minds case: "a.PNG" is sent as application/octet-stream.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

platform::HttpResponse ServeFile(const Path& folder, std::string_view below) {
    Path file = folder;
    // relative_path drops a leading slash, so "/a.png" is read inside the folder. Each part is
    // checked before it is added, and the first one refused ends the request before the disk is
    // asked.
    for (const Path& name : Path(below).relative_path()) {
        if (!platform::IsPlainFileName(name.string())) throw Refusal(Status::NotFound, "NotFound");
        file /= name;
    }
    // The form with an error code gives false where the other would throw, so a folder, a missing
    // file and a failed lookup all end in the same NotFound.
    std::error_code ignored;
    auto bytes =
        std::filesystem::is_regular_file(file, ignored) ? platform::Files({}).Read(file) : std::nullopt;
    if (!bytes) throw Refusal(Status::NotFound, "NotFound");
    return Reply(std::move(*bytes), ContentType(file));
}

}  // namespace

void AddStaticFiles(Router& router, Backend& backend) {
    for (const std::string name : {"cdn", "web"}) {
        const std::string prefix = "/" + name + "/";
        // Both captures are copies, since the handler outlives the loop.
        router.Add("GET", prefix, [prefix, folder = backend.content / name](const Request& request) {
            return ServeFile(folder, request.path.substr(prefix.size()));
        });
    }
}

}  // namespace solvanta::standin
