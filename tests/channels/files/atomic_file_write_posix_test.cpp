// A file put in place whole, on what Linux lets a test arrange: a file-size limit that refuses
// the new bytes, and new files that other runs left behind.
#include "channels/files/atomic_file_write.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "channels/process/posix/process_signals.h"
#include "tests/channels/files/atomic_write_failures.h"
#include "tests/channels/files/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using test::failureOfWriting;
using test::fileBytes;
using test::FileSizeLimit;
using test::writeFileBytes;

namespace fs = std::filesystem;

TEST(AtomicFileWriteFailure, AWriteThatIsRefusedKeepsTheOldFileAndRemovesTheNewOne) {
  test::TemporaryFolder folder;
  writeFileBytes("Satinfo.txt", "old\r\n");
  ignoreSignalsOfRefusedWrites();  // as both programs do: EFBIG rather than SIGXFSZ
  std::optional<AtomicWriteFailure> failure;
  {
    FileSizeLimit limit(100);
    ASSERT_TRUE(limit.arranged());
    failure = failureOfWriting("Satinfo.txt", std::string(1000, 'x'));
  }
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, AtomicWriteStep::write);
  EXPECT_EQ(failure->newFile, "Satinfo.txt." + std::to_string(getpid()) + ".0.tmp");
  EXPECT_EQ(failure->reason, "File too large");
  EXPECT_EQ(fileBytes("Satinfo.txt"), "old\r\n");
  EXPECT_FALSE(fs::exists(failure->newFile));
}

// A new file of an earlier run of the same process number, cut short before its rename, is
// neither written over nor removed: the next free name is taken.
TEST(AtomicFileWrite, TakesTheNextNameBesideNewFilesLeftBehind) {
  test::TemporaryFolder folder;
  const std::string left = "Satinfo.txt." + std::to_string(getpid()) + ".0.tmp";
  writeFileBytes(left, "left behind");
  const auto failure = failureOfWriting("Satinfo.txt", "report\r\n");
  EXPECT_FALSE(failure) << failure->reason;
  EXPECT_EQ(fileBytes("Satinfo.txt"), "report\r\n");
  EXPECT_EQ(fileBytes(left), "left behind");
}

}  // namespace
}  // namespace pasken
