/*
 * Names the program by cutting folder and extension from its executable's full path.
 */
#include <windows.h>

#include "channels/process/program_name.h"

namespace pasken {

std::string programName() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return withoutFolderAndExtension(std::string(path, length));
}

}  // namespace pasken
