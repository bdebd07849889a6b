// A file put in place whole: what it holds afterwards, what is left beside it, and what each
// failure reports and leaves.
#include "channels/files/atomic_file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/channels/files/atomic_write_failures.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using test::failureOfWriting;
using test::fileBytes;
using test::namesIn;
using test::writeFileBytes;

namespace fs = std::filesystem;

struct Replacement {
  const char* name;
  // No value means that no file is there beforehand; an empty string means an empty file.
  std::optional<std::string> before;
  std::string bytes;
};

class AtomicFileWrite : public ::testing::TestWithParam<Replacement> {};

TEST_P(AtomicFileWrite, LeavesTheNewBytesAndNothingBesideThem) {
  test::TemporaryFolder folder;
  if (GetParam().before) writeFileBytes("Satinfo.txt", *GetParam().before);
  const auto failure = failureOfWriting("Satinfo.txt", GetParam().bytes);
  // The reason is read only when the expectation fails, which is when `failure` holds a value.
  EXPECT_FALSE(failure) << failure->reason;
  EXPECT_EQ(fileBytes("Satinfo.txt"), GetParam().bytes);
  // A new file left under its temporary name would show up here as a second entry.
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"Satinfo.txt"});
}

// 5000 bytes replaced by a short text would reveal an old tail left in place. The byte string is
// given its length of 7 because it starts with a NUL, and without the length it would be empty.
// The names become part of the test names, so they consist of letters alone.
INSTANTIATE_TEST_SUITE_P(
    Files, AtomicFileWrite,
    ::testing::Values(Replacement{"NoFileBefore", std::nullopt, "report\r\n"},
                      Replacement{"ALongerFileBefore", std::string(5000, 'x'), "short\r\n"},
                      Replacement{"AnEmptyFileBefore", std::string(), std::string(70000, 'y')},
                      Replacement{"NothingOverAFile", std::string("old\r\n"), std::string()},
                      Replacement{"BytesOfEveryValue", std::nullopt,
                                  std::string("\0\r\n\x1a\x82\xa0\xff", 7)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileWriteFailure, AFolderThatIsNotThereFailsToCreateTheNewFile) {
  test::TemporaryFolder folder;
  const auto failure = failureOfWriting("no/such/folder/Satinfo.txt", "report\r\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, AtomicWriteStep::create);
  EXPECT_EQ(failure->path, "no/such/folder/Satinfo.txt");
  // Empty, because creating the new file failed and there is nothing to name or remove.
  EXPECT_EQ(failure->newFile, "");
  EXPECT_EQ(failure->reason, "No such file or directory");
  EXPECT_TRUE(namesIn(".").empty());
}

// A folder of that name with a file in it cannot be replaced by a file: the new file is
// written, and removed again when the rename is refused.
TEST(AtomicFileWriteFailure, AFolderInTheWayFailsToReplaceAndKeepsWhatItHolds) {
  test::TemporaryFolder folder;
  fs::create_directory("Satinfo.txt");
  writeFileBytes("Satinfo.txt/kept", "kept");
  const auto failure = failureOfWriting("Satinfo.txt", "report\r\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, AtomicWriteStep::replace);
  EXPECT_EQ(failure->path, "Satinfo.txt");
  // rfind from position 0 matches at the start alone, so this tests a prefix. The part between the
  // prefix and ".tmp" is left open.
  EXPECT_EQ(failure->newFile.rfind("Satinfo.txt.", 0), 0u) << failure->newFile;
  EXPECT_EQ(failure->newFile.substr(failure->newFile.size() - 4), ".tmp");
  EXPECT_FALSE(failure->reason.empty());
  // The folder is the sole entry, so the new file was removed after the refused rename.
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"Satinfo.txt"});
  EXPECT_EQ(fileBytes("Satinfo.txt/kept"), "kept");
}

}  // namespace
}  // namespace pasken
