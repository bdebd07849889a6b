// A whole text written to a descriptor: through a pipe whose reader takes it in small pieces
// while signals interrupt the writer, at a position of a file, and to a reader that has gone.
#include "channels/files/posix/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "channels/process/posix/process_signals.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

void onSignal(int) {}

// A text in which every byte tells where it stands, so that a lost or repeated piece shows.
std::string countingText(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t n = 0; n < size; ++n) text[n] = static_cast<char>('a' + n % 23 + n / 4096 % 3);
  return text;
}

// The writer waits on a full pipe most of the time; each signal that reaches it there makes
// its write return early, with part of the text or with EINTR.
TEST(WriteAll, WritesEveryByteOnceWhileSignalsInterruptTheWriter) {
  struct sigaction previous;
  installSignalHandler(SIGUSR1, onSignal, &previous);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string text = countingText(1 << 20);
  std::atomic<bool> done = false;
  bool written = false;
  std::thread writer([&] {
    written = writeAll(ends[1], text);
    done = true;
    ::close(ends[1]);
  });
  const pthread_t writerThread = writer.native_handle();
  std::string received;
  char piece[1000];
  for (;;) {
    if (!done) pthread_kill(writerThread, SIGUSR1);
    const ssize_t got = ::read(ends[0], piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    received.append(piece, static_cast<std::size_t>(got));
  }
  writer.join();
  ::close(ends[0]);
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_TRUE(written);
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text);
}

TEST(WriteAll, WritesAtAPositionWithoutMovingTheDescriptor) {
  test::TemporaryFolder folder;
  test::writeFileBytes("file", "0123456789");
  const int descriptor = ::open("file", O_RDWR);
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(writeAll(descriptor, "abc", off_t{4}));
  EXPECT_TRUE(writeAll(descriptor, "XY"));
  EXPECT_TRUE(writeAll(descriptor, "end", off_t{12}));
  ::close(descriptor);
  EXPECT_EQ(test::fileBytes("file"), std::string("XY23abc789\0\0end", 15));
}

TEST(WriteAll, AReaderThatHasGoneRefusesTheTextWithEpipe) {
  ignoreSignalsOfRefusedWrites();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  errno = 0;
  EXPECT_FALSE(writeAll(ends[1], "nobody reads this"));
  EXPECT_EQ(errno, EPIPE);
  ::close(ends[1]);
}

}  // namespace
}  // namespace pasken
