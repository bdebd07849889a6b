/*
 * Speaks the kernel's FUSE protocol directly over /dev/fuse, without a FUSE library. The
 * constructor opens the device, mounts it and starts a thread in serve(), which reads one request
 * at a time and passes it to answer(), which looks up the file in memory and sends the result
 * through reply(). The test's thread and the serving thread share the files, the fault limits and
 * the pause state, all under mutex_. Limits are kept by file name, apart from the files, and are
 * checked on each read and write.
 */
#include "tests/faults/faulty_disk.h"

#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "tests/faults/private_mounts.h"

namespace pasken::test {

namespace {

// Promised to the kernel in FUSE_INIT as the largest write; serve() sizes its buffer from the same
// constant, so a whole write fits with its headers.
constexpr std::size_t largestWrite = 128 * 1024;

template <class T>
const T& argumentOf(const char* request) {
  return *reinterpret_cast<const T*>(request + sizeof(fuse_in_header));
}

// The name that follows an operation's fixed arguments.
std::string nameAfter(const char* request, std::size_t fixed) {
  return std::string(request + sizeof(fuse_in_header) + fixed);
}

}  // namespace

// Each early return leaves mounted_ false, a reason in whyNotMounted_ and no thread running. The
// private namespace must exist before the mount, or the mount would land in the namespace shared
// with other processes.
FaultyDisk::FaultyDisk(const std::filesystem::path& where) : where_(where) {
  if (::geteuid() != 0) {
    whyNotMounted_ = "mounting a FUSE file system needs root here";
    return;
  }
  device_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (device_ < 0 || !privateMountNamespace()) {
    whyNotMounted_ = std::string("no FUSE device or no mount namespace: ") + std::strerror(errno);
    return;
  }
  const std::string options =
      "fd=" + std::to_string(device_) + ",rootmode=40755,user_id=0,group_id=0,allow_other";
  if (::mount("faulty", where.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    whyNotMounted_ = std::string("root may not mount FUSE here: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
  server_ = std::thread([this] { serve(); });
}

FaultyDisk::~FaultyDisk() {
  // The order matters: a thread paused in answer() must be woken first, or the join would never
  // return. The unmount then makes the read in serve() fail, which ends the loop, and the join
  // comes last because the thread uses this object's members.
  resume();
  if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  if (device_ >= 0) ::close(device_);
  if (server_.joinable()) server_.join();
}

void FaultyDisk::give(const std::string& name, const std::string& bytes, std::uint64_t readFaultAt,
                      std::uint64_t writeFaultAt) {
  std::lock_guard<std::mutex> lock(mutex_);
  File& file = files_[name];
  file.bytes = bytes;
  // Node 0 means not yet numbered. A file given again keeps its node, so the kernel's reference to
  // it still finds it.
  if (file.node == 0) file.node = nextNode_++;
  faults_[name] = {readFaultAt, writeFaultAt};
}

// The file need not exist yet: the limit waits under the name, so it can be set for a file that
// the program will create later.
void FaultyDisk::failWritesFrom(const std::string& name, std::uint64_t writeFaultAt) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_[name].writeAt = writeFaultAt;
}

std::string FaultyDisk::bytes(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = files_.find(name);
  return found == files_.end() ? std::string() : found->second.bytes;
}

void FaultyDisk::pauseAfterCreating(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  pauseAfter_ = name;
}

bool FaultyDisk::waitUntilPaused() {
  std::unique_lock<std::mutex> lock(mutex_);
  return pauseChanged_.wait_for(lock, std::chrono::minutes(1), [this] { return paused_; });
}

void FaultyDisk::resume() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared as well, so that creating the same name again does not pause the disk a second time.
    pauseAfter_.clear();
    paused_ = false;
  }
  pauseChanged_.notify_all();
}

bool FaultyDisk::holds(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  return files_.count(name) != 0;
}

// Call with mutex_ held. The pointer lasts until the file is unlinked, since a map does not move
// its other entries; a node whose file is gone gives null.
FaultyDisk::File* FaultyDisk::fileOfNode(std::uint64_t node, std::string* name) {
  for (auto& [fileName, file] : files_) {
    if (file.node != node) continue;
    if (name) *name = fileName;
    return &file;
  }
  return nullptr;
}

// Requests come one at a time; the kernel waits for each answer. The loop ends when the
// file system is unmounted (the device then reports ENODEV) or the device is closed.
void FaultyDisk::serve() {
  std::vector<char> buffer(largestWrite + 64 * 1024);
  for (;;) {
    const ssize_t got = ::read(device_, buffer.data(), buffer.size());
    // ENOENT means that the request was withdrawn before it could be read, so the next one is
    // awaited.
    if (got < 0 && (errno == EINTR || errno == ENOENT)) continue;
    if (got <= 0) return;
    answer(buffer.data(), static_cast<std::size_t>(got));
  }
}

// Header and payload must reach the device in one write, with the request's own unique number.
// Pass a positive errno value or 0; the protocol wants it negated.
void FaultyDisk::reply(std::uint64_t unique, int error, const void* payload, std::size_t size) {
  std::vector<char> message(sizeof(fuse_out_header) + size);
  fuse_out_header header{};
  header.len = static_cast<std::uint32_t>(message.size());
  header.error = -error;
  header.unique = unique;
  std::memcpy(message.data(), &header, sizeof header);
  if (size) std::memcpy(message.data() + sizeof header, payload, size);
  ssize_t ignored = ::write(device_, message.data(), message.size());
  (void)ignored;
}

void FaultyDisk::answer(const char* request, std::size_t /*length*/) {
  const auto& in = *reinterpret_cast<const fuse_in_header*>(request);
  std::unique_lock<std::mutex> lock(mutex_);
  const auto attributesOf = [&](std::uint64_t node, fuse_attr& attr) {
    attr = {};
    attr.ino = node;
    attr.nlink = 1;
    attr.blksize = 4096;
    if (node == FUSE_ROOT_ID) {
      attr.mode = 040755;
      attr.nlink = 2;
      return true;
    }
    const File* file = fileOfNode(node);
    if (!file) return false;
    attr.mode = file->mode;
    attr.size = file->bytes.size();
    attr.blocks = (attr.size + 511) / 512;
    return true;
  };
  // The validity times stay zero, so the kernel does not cache the name or attributes and asks
  // again, which shows it files that the test has changed since.
  const auto entryOf = [&](const File& file) {
    fuse_entry_out entry{};
    entry.nodeid = file.node;
    attributesOf(file.node, entry.attr);
    return entry;
  };
  switch (in.opcode) {
    case FUSE_INIT: {
      const auto& init = argumentOf<fuse_init_in>(request);
      fuse_init_out out{};
      out.major = FUSE_KERNEL_VERSION;
      out.minor = std::min<std::uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
      out.max_readahead = init.max_readahead;
      out.max_write = largestWrite;
      out.max_background = 1;
      out.congestion_threshold = 1;
      out.time_gran = 1;
      reply(in.unique, 0, &out, sizeof out);
      return;
    }
    case FUSE_LOOKUP: {
      const auto found = files_.find(nameAfter(request, 0));
      if (in.nodeid != FUSE_ROOT_ID || found == files_.end()) return reply(in.unique, ENOENT);
      const fuse_entry_out entry = entryOf(found->second);
      return reply(in.unique, 0, &entry, sizeof entry);
    }
    case FUSE_GETATTR: {
      fuse_attr_out out{};
      if (!attributesOf(in.nodeid, out.attr)) return reply(in.unique, ENOENT);
      return reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_SETATTR: {
      const auto& set = argumentOf<fuse_setattr_in>(request);
      File* file = fileOfNode(in.nodeid);
      // Truncation ignores the write limit: a file whose writes fail from byte 0 can still be
      // emptied or, with zero bytes, lengthened.
      if (file && (set.valid & FATTR_SIZE)) file->bytes.resize(set.size);
      if (file && (set.valid & FATTR_MODE)) file->mode = 0100000 | (set.mode & 07777);
      fuse_attr_out out{};
      if (!attributesOf(in.nodeid, out.attr)) return reply(in.unique, ENOENT);
      return reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_OPEN:
    case FUSE_OPENDIR: {
      fuse_open_out out{};
      out.open_flags = FOPEN_DIRECT_IO;  // every read and write comes here
      return reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_CREATE: {
      const auto& create = argumentOf<fuse_create_in>(request);
      const std::string name = nameAfter(request, sizeof(fuse_create_in));
      File& file = files_[name];
      if (file.node == 0) file.node = nextNode_++;
      file.mode = 0100000 | (create.mode & ~create.umask & 07777);
      struct {
        fuse_entry_out entry;
        fuse_open_out open;
      } out{};
      out.entry = entryOf(file);
      out.open.open_flags = FOPEN_DIRECT_IO;
      // Answered before the pause, so the program gets its open file and stops only at its next
      // operation. The wait below releases mutex_, which lets the test call bytes(), holds() and
      // resume().
      reply(in.unique, 0, &out, sizeof out);
      if (name != pauseAfter_) return;
      // No request is answered meanwhile; the test's own calls are.
      paused_ = true;
      pauseChanged_.notify_all();
      pauseChanged_.wait(lock, [this] { return !paused_; });
      return;
    }
    case FUSE_READ: {
      const auto& read = argumentOf<fuse_read_in>(request);
      std::string name;
      const File* file = fileOfNode(in.nodeid, &name);
      if (!file) return reply(in.unique, EBADF);
      // The size asked for counts, not the bytes present: with a limit of 100, a 4096-byte read at
      // 0 fails whole, even if the file holds only 50 bytes.
      if (read.offset + read.size > faults_[name].readAt) return reply(in.unique, EIO);
      if (read.offset >= file->bytes.size()) return reply(in.unique, 0);
      const std::size_t count = std::min<std::size_t>(read.size, file->bytes.size() - read.offset);
      return reply(in.unique, 0, file->bytes.data() + read.offset, count);
    }
    case FUSE_WRITE: {
      const auto& write = argumentOf<fuse_write_in>(request);
      std::string name;
      File* file = fileOfNode(in.nodeid, &name);
      if (!file) return reply(in.unique, EBADF);
      // A write may end exactly at the limit: with a limit of 10, ten bytes at 0 are stored, while
      // eleven fail and none is kept.
      if (write.offset + write.size > faults_[name].writeAt) return reply(in.unique, EIO);
      const char* data = request + sizeof(fuse_in_header) + sizeof(fuse_write_in);
      if (file->bytes.size() < write.offset + write.size)
        file->bytes.resize(write.offset + write.size);
      file->bytes.replace(write.offset, write.size, data, write.size);
      fuse_write_out out{};
      out.size = write.size;
      return reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_UNLINK: {
      // The entry in faults_ stays, so a file made again under this name fails at the same bytes.
      files_.erase(nameAfter(request, 0));
      return reply(in.unique, 0);
    }
    case FUSE_READDIR:
      // An empty answer means the end of the folder, so listings show no files although each can
      // be opened by name.
      return reply(in.unique, 0);
    case FUSE_STATFS: {
      fuse_statfs_out out{};
      out.st.blocks = out.st.bfree = out.st.bavail = 1 << 20;
      out.st.files = out.st.ffree = 1 << 10;
      out.st.bsize = out.st.frsize = 4096;
      out.st.namelen = 255;
      return reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_FLUSH:
    case FUSE_RELEASE:
    case FUSE_RELEASEDIR:
    case FUSE_FSYNC:
    case FUSE_DESTROY:
      return reply(in.unique, 0);
    case FUSE_FORGET:
    case FUSE_BATCH_FORGET:
    case FUSE_INTERRUPT:
      return;  // no answer is expected
    default:
      return reply(in.unique, ENOSYS);
  }
}

}  // namespace pasken::test
