// The program's name as the system knows it: the file name of its executable without the
// extension ("pasken" for pasken or pasken.exe). Print jobs are named after it, and message
// boxes are titled with it.
#pragma once

#include <string>

namespace pasken {

// Defined by each platform layer.
std::string programName();

// The title of the program's message boxes: its name and ".EXE" ("pasken.EXE").
inline std::string programTitle() { return programName() + ".EXE"; }

// `fileName` without a folder in front and without its extension.
inline std::string withoutFolderAndExtension(std::string fileName) {
  const auto separator = fileName.find_last_of("/\\");
  if (separator != std::string::npos) fileName.erase(0, separator + 1);
  const auto dot = fileName.find_last_of('.');
  if (dot != std::string::npos && dot > 0) fileName.erase(dot);
  return fileName;
}

}  // namespace pasken
