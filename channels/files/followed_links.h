// The file that a name stands for once its symbolic links are followed: what a program that
// replaces a file by renaming a new one over it must replace, so that a link stays a link and
// its target gets the new content, as writing the file in place would have given it.
#pragma once

#include <string>
#include <system_error>

namespace pasken {

// `path` with its symbolic links followed, a relative link taken from the folder of the link;
// `path` itself when it is no link. When a link cannot be read, or more than 40 follow each
// other (std::errc::too_many_symbolic_link_levels), `error` says so.
std::string followedLinks(const std::string& path, std::error_code& error);

}  // namespace pasken
