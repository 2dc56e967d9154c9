/*
 * Ties a scratch directory to one object's lifetime, so a test must keep the object alive for as
 * long as it uses paths inside.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

namespace test {

// A fresh folder under the system temp folder, removed with everything in it when the object dies.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // Process id, random number and counter together keep names apart, because
        // create_directories also accepts a folder that already exists.
        const std::string name = "ringballs-test-" + std::to_string(getpid()) + "-" +
                                 std::to_string(std::random_device{}()) + "-" + std::to_string(counter++);
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // With an error code, a failed removal is ignored; an exception leaving the destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace test
