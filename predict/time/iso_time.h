// Times written in ISO 8601 as element data gives them: "2018-01-20T21:33:14.841216" or
// "2018-020T21:33:14.841216Z" (a calendar date or the day of the year, any number of
// decimals of the second, with or without a Z for UTC).
#pragma once

#include <optional>
#include <string_view>

namespace pasken::predict {

// The Julian date (UTC) of `text`; nothing when it is not such a time or not a valid one.
std::optional<double> julianDateOfIsoTime(std::string_view text);

}  // namespace pasken::predict
