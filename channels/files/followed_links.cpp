#include "channels/files/followed_links.h"

#include <filesystem>

namespace pasken {

std::string followedLinks(const std::string& path, std::error_code& error) {
  namespace fs = std::filesystem;
  error.clear();
  fs::path target = path;
  // As many links as the system follows in one name.
  for (int links = 0; links < 40; ++links) {
    if (!fs::is_symlink(fs::symlink_status(target, error))) {
      error.clear();  // a name that does not exist is no link
      return target.string();
    }
    const fs::path link = fs::read_symlink(target, error);
    if (error) return target.string();
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return target.string();
}

}  // namespace pasken
