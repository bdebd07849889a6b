/*
 * Reads a print server's output folder from disk and checks the PDFs in it by plain text search.
 * Nothing is cached: each poll lists the folder and loads every job again, so a job stored
 * meanwhile turns up in the next round. The waiting functions hand a condition to one polling
 * loop, then pick their jobs out of what it returns, since that may be a timed-out list that never
 * met the condition.
 */
#include "tests/win32/print_jobs.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

std::filesystem::path printJobsFolder() {
  const char* folder = std::getenv("PASKEN_PRINT_JOBS");
  // Wine maps drive Z: to the Unix root, so "/tmp/jobs" becomes "Z:/tmp/jobs".
  return folder ? std::filesystem::path(std::string("Z:") + folder) : std::filesystem::path();
}

std::vector<PrintJob> storedJobs() {
  std::vector<PrintJob> jobs;
  for (const auto& entry : std::filesystem::directory_iterator(printJobsFolder())) {
    if (entry.path().extension() != ".pdf") continue;
    std::filesystem::path title = entry.path();
    title.replace_extension(".title");
    // The stem must begin with a number, or std::stoi throws.
    jobs.push_back({std::stoi(entry.path().stem().string()), fileBytes(title.string()),
                    fileBytes(entry.path().string())});
  }
  // Directory order is unspecified; comparing as integers puts job 10 after job 9, and
  // lastJobNumber relies on the highest being last.
  std::sort(jobs.begin(), jobs.end(),
            [](const PrintJob& a, const PrintJob& b) { return a.number < b.number; });
  return jobs;
}

int lastJobNumber() {
  std::vector<PrintJob> jobs = storedJobs();
  return jobs.empty() ? 0 : jobs.back().number;
}

std::vector<PrintJob> jobsOnceStored(
    const std::function<bool(const std::vector<PrintJob>&)>& enough) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    std::vector<PrintJob> jobs = storedJobs();
    // The condition is tested before the clock, so even the last look can succeed.
    if (enough(jobs) || std::chrono::steady_clock::now() >= deadline) return jobs;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::vector<PrintJob> jobsAfter(int number, std::size_t count) {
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

std::string jobTitled(const std::string& title) {
  auto titled = [&](const PrintJob& job) { return job.title == title; };
  std::vector<PrintJob> jobs = jobsOnceStored([&](const std::vector<PrintJob>& jobs) {
    return std::any_of(jobs.begin(), jobs.end(), titled);
  });
  auto job = std::find_if(jobs.begin(), jobs.end(), titled);
  return job == jobs.end() ? std::string() : job->pdf;
}

// A subset font is named by six capital letters, a '+' and the face: /FontName /ABCDEF+IPAMincho.
bool embedsIpaMincho(const std::string& pdf) {
  const std::string key = "/FontName";
  bool subset = false;
  for (std::size_t at = pdf.find(key); at != std::string::npos && !subset;
       at = pdf.find(key, at + 1)) {
    std::size_t name = at + key.size();
    while (name < pdf.size() && pdf[name] == ' ') ++name;
    // With "/ABCDEF+IPAMincho" the slash is at name, the six letters at name + 1 to name + 6, and
    // the '+' at name + 7.
    if (pdf.compare(name, 1, "/") != 0 || pdf.compare(name + 7, 10, "+IPAMincho") != 0) continue;
    subset = std::all_of(pdf.begin() + name + 1, pdf.begin() + name + 7,
                         [](char c) { return c >= 'A' && c <= 'Z'; });
  }
  return subset && pdf.find("/FontFile2") != std::string::npos;
}

// The page tree's root: << /Type /Pages ... /Count N ... >>.
int pageCount(const std::string& pdf) {
  for (std::size_t at = pdf.find("/Type"); at != std::string::npos;
       at = pdf.find("/Type", at + 1)) {
    std::size_t value = at + 5;
    while (value < pdf.size() && pdf[value] == ' ') ++value;
    // Six characters tell "/Pages" from the "/Page" of a single sheet.
    if (pdf.compare(value, 6, "/Pages") != 0) continue;
    const std::size_t count = pdf.find("/Count ", value);
    // A '>' before the count means the dictionary ended first, so that count belongs to another
    // object.
    if (count == std::string::npos || pdf.find('>', value) < count) continue;
    return std::atoi(pdf.c_str() + count + 7);
  }
  return 0;
}

}  // namespace pasken::test
