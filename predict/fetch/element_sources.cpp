/*
 * Turns a catalogue number or a group name into a CelesTrak query, and checks an address given
 * whole; text that fits neither is refused with a usage error, and nothing here touches the
 * network.
 */
#include "predict/fetch/element_sources.h"

#include <algorithm>

#include "predict/errors/report_error.h"

namespace pasken::predict {

namespace {

constexpr const char* celestrakQuery = "https://celestrak.org/NORAD/elements/gp.php?";
constexpr const char* celestrakFormat = "&FORMAT=csv";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNameCharacter(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

}  // namespace

std::string celestrakAddressOf(const std::string& item) {
  // "25544" gives a CATNR query. Ten digits or more fall through and, digits being name
  // characters, become a GROUP query.
  if (!item.empty() && item.size() <= 9 && std::all_of(item.begin(), item.end(), isDigit)) {
    return celestrakQuery + ("CATNR=" + item) + celestrakFormat;
  }
  // The characters let through need no escaping in a URL, so the item joins the query as it is.
  if (item.empty() || !std::all_of(item.begin(), item.end(), isNameCharacter)) {
    throw ReportError(ExitStatus::usage, "--fetch: \"" + item +
                                             "\" is neither a catalogue number nor the name of a "
                                             "group such as amateur");
  }
  return celestrakQuery + ("GROUP=" + item) + celestrakFormat;
}

void checkSourceAddress(const std::string& address) {
  const auto scheme = address.find("://");
  const std::string name = scheme == std::string::npos ? "" : address.substr(0, scheme);
  const bool hasHost =
      scheme != std::string::npos && address.size() > scheme + 3 && address[scheme + 3] != '/';
  if ((name != "http" && name != "https") || !hasHost) {
    throw ReportError(ExitStatus::usage,
                      "--source: \"" + address + "\" is not an http:// or https:// address");
  }
}

}  // namespace pasken::predict
