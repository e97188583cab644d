// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards. path() ends with a separator, like the
// program's work folder.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testing_support {

class JwwTempFolder {
 public:
  explicit JwwTempFolder(const std::string& tag = "jww") {
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("renvola_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~JwwTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  JwwTempFolder(const JwwTempFolder&) = delete;
  JwwTempFolder& operator=(const JwwTempFolder&) = delete;

  std::string path() const { return dir_.string() + "/"; }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace testing_support
