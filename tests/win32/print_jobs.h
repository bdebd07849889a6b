// The jobs of the tests' PDF printer as its print server stores them (scripts/test-windows
// starts it and names the folder in PASKEN_PRINT_JOBS): job N as N.pdf, with its title in
// N.title.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pasken::test {

struct PrintJob {
  int number = 0;
  std::string title;
  std::string pdf;
};

// Empty when the tests run without the print server.
std::filesystem::path printJobsFolder();

// Every job stored so far, in the order of their numbers.
std::vector<PrintJob> storedJobs();

int lastJobNumber();

// Waits until the stored jobs satisfy `enough`, and gives them; gives them as they are after a
// minute. The server converts and stores jobs at its own pace, far faster than that.
std::vector<PrintJob> jobsOnceStored(
    const std::function<bool(const std::vector<PrintJob>&)>& enough);

// The jobs numbered after `number`, once `count` of them are stored.
std::vector<PrintJob> jobsAfter(int number, std::size_t count);

// The PDF of the job titled `title`, once it is stored; empty if it never is.
std::string jobTitled(const std::string& title);

// A subset of IPAMincho, the Mincho face that stands for "ＭＳ 明朝", embedded as TrueType.
bool embedsIpaMincho(const std::string& pdf);

int pageCount(const std::string& pdf);

}  // namespace pasken::test
