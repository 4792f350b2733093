// Play must never wait for the disk, so during play no file is changed on the main thread.

#include <gmock/gmock.h>

#include "drive/WatchedFiles.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using drive::WatchedFiles;

class MainThreadDisk : public LobbyTest {
protected:
    MainThreadDisk() {
        options.makeFiles = [this](const platform::Folders& folders) {
            files = std::make_shared<WatchedFiles>(folders);
            return files;
        };
    }

    std::shared_ptr<WatchedFiles> files;
};

// Offline, each won level also logs the requests that could not be sent.
TEST_F(MainThreadDisk, NoFileIsChangedOnTheMainThreadFromTheLobbyThroughThreeOfflineLevels) {
    EnterLobby(5);
    files->Watch();
    Drive("network off \n play-through 7");
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 8);
    EXPECT_THAT(files->OnWatchedThread(), testing::IsEmpty());
}

}  // namespace
}  // namespace solvanta::test
