/*
 * Proves that an energy change reaches the disk at once, by killing a child process right after a
 * defeat and reading its preference file in the parent. Both use the same folder, whose path is
 * fixed before the fork.
 */
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EnergyScene.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class EnergyPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(_folder); }
    void TearDown() override {
        // Drops the file store before its folder is deleted.
        platform::Preferences::Install(nullptr);
        fs::remove_all(_folder);
    }
    void UseFileStore() const {
        platform::Preferences::Install(
            std::make_unique<platform::SqlitePreferenceStore>(_folder / "prefs.db"));
    }

    fs::path _folder = fs::temp_directory_path() / ("ringballs-energy-" + std::to_string(getpid()));
};

TEST_F(EnergyPersistenceTest, AnEnergyChangeSurvivesAProcessKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Must precede the scene, whose constructor already writes preferences.
        UseFileStore();
        energy::EnergyScene scene;
        scene.Create();
        LevelBehaviour::GameOver.Raise(false);
        // SIGKILL runs no destructors or exit handlers, so nothing can be saved late.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    UseFileStore();
    energy::EnergyScene scene;
    // One second passes, making 04:59 distinguishable from a fresh 05:00 counter.
    scene.app.Step();
    scene.Create();
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_EQ(scene.LastTime(), "04:59") << "the counter of the first run goes on";
}

}  // namespace
