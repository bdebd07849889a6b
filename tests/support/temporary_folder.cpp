/*
 * Gives a test its own directory and makes it the process's current one, so that relative names
 * given to the byte helpers land there. The constructor creates the folder and moves in; the
 * destructor moves out, restores permissions and deletes. The current directory belongs to the
 * whole process, so nested objects must go in reverse order of creation. The helpers throw on
 * failure, while the clean-up goes on past file system errors.
 */
#include "tests/support/temporary_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace pasken::test {

namespace {

// A new folder of a random name; creating it fails when the name is taken, so it is this
// test's alone.
std::string makeTemporaryFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pasken-test-" + std::to_string(random()));
    // A taken name gives false rather than an exception, so the next attempt draws another number.
    if (std::filesystem::create_directory(path)) return path.string();
  }
  throw std::runtime_error("no new temporary folder");
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path_(makeTemporaryFolder()), previousFolder_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Leave before deleting: Windows refuses to remove a process's current directory.
  std::filesystem::current_path(previousFolder_, ignored);
  // A test may have taken permissions away; give them back so that everything goes.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Links are passed over because changing permissions follows them to a target that may lie
    // outside the folder.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace pasken::test
