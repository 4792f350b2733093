// solvanta-defaults CONTENT OUT: writes the cache files that ship with the game, from the server's own
// tables.
#include "platform/Console.h"
#include "standin/server/api/Records.h"

int main(int argc, char** argv) {
    using namespace solvanta;
    Console::Prepare();
    if (argc != 3) {
        Console::PrintError("usage: solvanta-defaults CONTENT_FOLDER OUT_FOLDER\n");
        return 2;
    }
    try {
        platform::Files files({});
        for (const auto& [name, record] : standin::DefaultCacheFiles(standin::Tables::Load(argv[1]))) {
            files.Write(platform::Path(argv[2]) / name, record.Dump());
        }
        return 0;
    } catch (const std::exception& error) {
        Console::PrintError("solvanta-defaults: {}\n", error.what());
        return 1;
    }
}
