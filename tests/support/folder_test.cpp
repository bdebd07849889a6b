/*
 * Reaches the files of the fixture's temporary folder by name, each access going through the full
 * path that path() builds.
 */
#include "tests/support/folder_test.h"

#include <filesystem>

namespace pasken::test {

std::string FolderTest::path(const std::string& name) const {
  // preferred_separator is a wchar_t on Windows, hence the cast before it joins a narrow string.
  return folder.path() + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

bool FolderTest::exists(const std::string& name) const {
  return std::filesystem::exists(path(name));
}

std::string FolderTest::bytes(const std::string& name) const { return fileBytes(path(name)); }

void FolderTest::give(const std::string& name, const std::string& content) {
  writeFileBytes(path(name), content);
}

}  // namespace pasken::test
