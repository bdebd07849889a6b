// The jobs of the tests' PDF printer as its print server stores them (scripts/test-windows
// starts it and names the folder in PASKEN_PRINT_JOBS): job N as N.pdf, with its title in
// N.title.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

struct PrintJob {
  int number = 0;
  std::string title;
  std::string pdf;
};

// Empty when the tests run without the print server.
inline std::filesystem::path printJobsFolder() {
  const char* folder = std::getenv("PASKEN_PRINT_JOBS");
  return folder ? std::filesystem::path(std::string("Z:") + folder) : std::filesystem::path();
}

// Every job stored so far, in the order of their numbers.
inline std::vector<PrintJob> storedJobs() {
  std::vector<PrintJob> jobs;
  for (const auto& entry : std::filesystem::directory_iterator(printJobsFolder())) {
    if (entry.path().extension() != ".pdf") continue;
    std::filesystem::path title = entry.path();
    title.replace_extension(".title");
    jobs.push_back({std::stoi(entry.path().stem().string()), fileBytes(title.string()),
                    fileBytes(entry.path().string())});
  }
  std::sort(jobs.begin(), jobs.end(),
            [](const PrintJob& a, const PrintJob& b) { return a.number < b.number; });
  return jobs;
}

inline int lastJobNumber() {
  std::vector<PrintJob> jobs = storedJobs();
  return jobs.empty() ? 0 : jobs.back().number;
}

// Waits until the stored jobs satisfy `enough`, and gives them; gives them as they are after a
// minute. The server converts and stores jobs at its own pace, far faster than that.
template <class Enough>
std::vector<PrintJob> jobsOnceStored(Enough enough) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    std::vector<PrintJob> jobs = storedJobs();
    if (enough(jobs) || std::chrono::steady_clock::now() >= deadline) return jobs;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// The jobs numbered after `number`, once `count` of them are stored.
inline std::vector<PrintJob> jobsAfter(int number, std::size_t count) {
  std::vector<PrintJob> later;
  for (PrintJob& job : jobsOnceStored([&](const std::vector<PrintJob>& jobs) {
         return std::count_if(jobs.begin(), jobs.end(), [&](const PrintJob& job) {
                  return job.number > number;
                }) >= static_cast<long>(count);
       })) {
    if (job.number > number) later.push_back(std::move(job));
  }
  return later;
}

// The PDF of the job titled `title`, once it is stored; empty if it never is.
inline std::string jobTitled(const std::string& title) {
  auto titled = [&](const PrintJob& job) { return job.title == title; };
  std::vector<PrintJob> jobs = jobsOnceStored([&](const std::vector<PrintJob>& jobs) {
    return std::any_of(jobs.begin(), jobs.end(), titled);
  });
  auto job = std::find_if(jobs.begin(), jobs.end(), titled);
  return job == jobs.end() ? std::string() : job->pdf;
}

// A subset of IPAMincho, the Mincho face that stands for "ＭＳ 明朝", embedded as TrueType.
inline bool embedsIpaMincho(const std::string& pdf) {
  return std::regex_search(pdf, std::regex("/FontName */[A-Z]{6}\\+IPAMincho")) &&
         pdf.find("/FontFile2") != std::string::npos;
}

inline int pageCount(const std::string& pdf) {
  std::smatch count;
  if (!std::regex_search(pdf, count, std::regex("/Type */Pages[^>]*/Count ([0-9]+)"))) return 0;
  return std::stoi(count[1]);
}

}  // namespace pasken::test
