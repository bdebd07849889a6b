// The fetch of Windows (WinHTTP) as a user meets it: the real pasken-report.exe fetching from a
// source on 127.0.0.1 that the test serves itself, its cache under a scratch %LOCALAPPDATA%.
// Winsock 2 before windows.h, which would bring the first Winsock.
#include <winsock2.h>
//
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/predict/fixture_reports.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/win32/console_program_run.h"

namespace pasken::test {
namespace {

namespace fs = std::filesystem;

// Answers every request on 127.0.0.1 with `status` and `body`, counting the requests.
class LoopbackSource {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back. If bind,
  // listen or getsockname fails, the constructor returns with port_ still 0 and no thread started,
  // which is the state listening() reports.
  LoopbackSource() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
    // Started last, when listener_ and port_ are set and the members declared after server_ have
    // their initial values, since serve() uses them at once.
    server_ = std::thread([this] { serve(); });
  }
  ~LoopbackSource() {
    // Closing the listener makes the blocked accept fail, which ends serve(). The join has to come
    // after it, or it would wait forever.
    closesocket(listener_);
    if (server_.joinable()) server_.join();
    WSACleanup();
  }
  LoopbackSource(const LoopbackSource&) = delete;
  LoopbackSource& operator=(const LoopbackSource&) = delete;

  bool listening() const { return port_ != 0; }
  std::string address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Call it between fetches: the server thread reads body_ without a lock, and only the status and
  // the count are atomic.
  void answer(int status, const std::string& body) {
    status_ = status;
    body_ = body;
  }
  int requests() const { return requests_; }

 private:
  void serve() {
    for (;;) {
      const SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      std::string request;
      char buffer[4096];
      // The headers may arrive in several pieces, so reading goes on until the blank line that
      // ends them. A client that closes early ends the loop too and is still counted and answered.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, got);
      }
      // Counted before the answer goes out, so a program that has received its answer and exited
      // is already in the count.
      ++requests_;
      // The path asked for plays no part in the answer. Closing after each response means one
      // connection per request, so this single thread can go on to the next accept.
      const std::string response = "HTTP/1.1 " + std::to_string(status_.load()) +
                                   " Answer\r\nContent-Length: " + std::to_string(body_.size()) +
                                   "\r\nETag: \"1\"\r\nConnection: close\r\n\r\n" + body_;
      send(client, response.data(), static_cast<int>(response.size()), 0);
      shutdown(client, SD_SEND);
      closesocket(client);
    }
  }

  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::thread server_;
  std::atomic<int> status_ = 200;
  std::string body_;  // set only while no request is served
  std::atomic<int> requests_ = 0;
};

// pasken-report.exe in `folder` fetching `address` for a report from 2018-01-21, its cache
// under `localAppData`; its exit status.
DWORD fetchReport(const fs::path& folder, const fs::path& localAppData,
                  const std::string& address) {
  // This changes the test process's own environment, which a child process inherits by default,
  // and it stays set after the call.
  SetEnvironmentVariableW(L"LOCALAPPDATA", localAppData.c_str());
  // The executable's path is quoted because it may hold spaces. The address is not, so it must
  // hold none.
  const std::wstring commandLine =
      L"\"" + fs::path(PASKEN_REPORT_EXECUTABLE).wstring() +
      L"\" --station Tokyo,35.68,139.77,40 --start \"2018-01-21 00:00\" --force --source " +
      fs::path(address).wstring();
  return runConsoleProgramIn(folder, commandLine);
}

// With the error code, a folder that cannot be opened gives an empty list instead of an exception,
// and the caller's size check then fails.
std::vector<fs::path> dataFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == L".data") files.push_back(entry.path());
  return files;
}

TEST(ElementFetchWin32, FillsTheCacheAsksAtMostEveryTwoHoursAndFallsBackOnIt) {
  TemporaryFolder scratch;
  const fs::path folder = fs::path(scratch.path());
  const fs::path localAppData = folder / L"AppData";
  fs::create_directory(localAppData);
  LoopbackSource source;
  ASSERT_TRUE(source.listening());
  const std::string elements = fileBytes(elementData + "/omm-10sats-2018-01.csv");
  source.answer(200, elements);

  EXPECT_EQ(fetchReport(folder, localAppData, source.address("/amateur.csv")), 0u);
  EXPECT_EQ(sectionsOfReport(fileBytes((folder / L"Satinfo.txt").string())).size(), 10u);
  const std::vector<fs::path> cached = dataFilesIn(localAppData / L"pasken");
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(fileBytes(cached[0].string()), elements);
  EXPECT_EQ(source.requests(), 1);

  // The same address again, with the cached file only moments old: the request count has to stay
  // at 1.
  EXPECT_EQ(fetchReport(folder, localAppData, source.address("/amateur.csv")), 0u);
  EXPECT_EQ(source.requests(), 1) << "asked again within two hours";

  // Moving the file's write time three hours back takes it past the two-hour limit without
  // waiting. The source now fails, so the next run must ask and then use what it has cached.
  fs::last_write_time(cached[0], fs::file_time_type::clock::now() - std::chrono::hours(3));
  source.answer(500, "<html>error</html>");
  // Without the first run's report, the ten sections checked below can only come from this run.
  fs::remove(folder / L"Satinfo.txt");
  EXPECT_EQ(fetchReport(folder, localAppData, source.address("/amateur.csv")), 0u);
  EXPECT_EQ(source.requests(), 2);
  EXPECT_EQ(sectionsOfReport(fileBytes((folder / L"Satinfo.txt").string())).size(), 10u);
  EXPECT_EQ(fileBytes(cached[0].string()), elements);

  fs::remove(folder / L"Satinfo.txt");
  // An address not fetched before has no cached copy to fall back on, and the source still answers
  // 500, so the run fails and writes no report.
  EXPECT_EQ(fetchReport(folder, localAppData, source.address("/weather.csv")), 69u);
  EXPECT_FALSE(fs::exists(folder / L"Satinfo.txt"));
}

}  // namespace
}  // namespace pasken::test
