/*
 * Runs the program once from start to end: the answers go into a file, the child reads it and
 * writes its output to two more, and after waitpid these are read back and all three removed.
 * childEnvironment prepares the variables, and the invocation's own settings then replace entries
 * of the same name.
 */
#include "tests/support/posix/pasken_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/temporary_folder.h"

extern char** environ;

namespace pasken::test {

std::vector<std::string> childEnvironment(const std::filesystem::path& folder, Printer printer) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    const bool printerSetting = name == "PRINTER" || name == "LPDEST" || name == "CUPS_SERVER";
    // With testServer the printer variables pass through as this process has them. LANGUAGE goes
    // too, because gettext prefers it to the locale that LC_ALL names.
    if ((printerSetting && printer == Printer::none) || name == "LANG" || name == "LANGUAGE" ||
        name.rfind("LC_", 0) == 0)
      continue;
    environment.push_back(entry);
  }
  environment.push_back("LC_ALL=C.UTF-8");
  // Leaving CUPS_SERVER unset would let CUPS fall back to its default server.
  if (printer == Printer::none)
    environment.push_back("CUPS_SERVER=" + (folder / "no-cups-here.sock").string());
  return environment;
}

RunResult runPasken(const std::filesystem::path& folder, const std::string& answers,
                    Printer printer, const Invocation& invocation) {
  const std::string input = folder.string() + ".answers";
  const std::string output = folder.string() + ".stdout";
  const std::string errors = folder.string() + ".stderr";
  writeFileBytes(input, answers);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string* const streams[] = {&input, &output, &errors};
  const auto closed = [&](int stream) {
    return std::ranges::find(invocation.closedStreams, stream) != invocation.closedStreams.end();
  };
  for (int stream = 0; stream <= 2; ++stream) {
    if (closed(stream)) {
      posix_spawn_file_actions_addclose(&actions, stream);
    } else {
      posix_spawn_file_actions_addopen(&actions, stream, streams[stream]->c_str(),
                                       stream == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
  }
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  std::vector<std::string> environment = childEnvironment(folder, printer);
  for (const std::string& setting : invocation.environment) {
    // The '=' stays part of the name, so "HOME=" does not match "HOMEPAGE=x". A setting must hold
    // one: otherwise npos + 1 is 0, the name is empty and every entry is erased.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(name); });
    environment.push_back(setting);
  }
  std::vector<char*> environmentPointers;
  // The pointers lead into the strings, so environment must not change from here until the spawn.
  for (std::string& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);
  std::string program = PASKEN_EXECUTABLE;
  std::vector<std::string> argumentStrings = invocation.arguments;
  std::vector<char*> arguments{program.data()};
  for (std::string& argument : argumentStrings) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  RunResult result;
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                  environmentPointers.data()) == 0) {
    int status = 0;
    // The files are complete only when the child has ended, so this wait comes before they are
    // read. A child ended by a signal, or one that never started, leaves exitStatus at -1.
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (!closed(1)) result.transcript = fileBytes(output);
  if (!closed(2)) result.standardError = fileBytes(errors);
  std::filesystem::remove(input);
  std::filesystem::remove(output);
  std::filesystem::remove(errors);
  return result;
}

}  // namespace pasken::test
