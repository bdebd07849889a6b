#include "predict/inputs/element_set_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "predict/errors/report_error.h"
#include "predict/inputs/input_text.h"
#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

constexpr std::size_t elementLineLength = 69;

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw ReportError(ExitStatus::dataError, where + ": " + message);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One element line, checked for its length and number, with its fields by column (from 1).
class ElementLine {
 public:
  ElementLine(std::string_view text, char number, const std::string& where)
      : text_(text), where_(where) {
    // Blanks after the last column are tolerated (some sites pad their lines).
    while (text_.size() > elementLineLength && (text_.back() == ' ' || text_.back() == '\t')) {
      text_.remove_suffix(1);
    }
    // The column readers rely on this length: a shorter line would let them reach past its end.
    if (text_.size() != elementLineLength) {
      fail(where_, std::string("line ") + number + " of an element set has " +
                       std::to_string(text_.size()) + " characters instead of 69");
    }
    if (text_[0] != number) {
      fail(where_, std::string("line ") + number + " of an element set must begin with " + number);
    }
  }

  std::string_view columns(int first, int last) const {
    return text_.substr(first - 1, last - first + 1);
  }

  void blank(int column) const {
    if (text_[column - 1] != ' ') {
      fail(where_, "column " + std::to_string(column) + " must be blank");
    }
  }

  // A decimal number, right-aligned in its columns: "  51.6424", " .00002078", "-.00000031".
  double decimal(int first, int last, const char* what) const {
    const std::string_view field = columns(first, last);
    // For an all-blank field find_first_not_of gives npos, on which substr would throw
    // out_of_range. The minimum turns it into an empty number, which is refused below.
    std::string_view number = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    bool negative = false;
    // from_chars takes no plus sign, so the sign is read here and applied at the end.
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
      negative = number[0] == '-';
      number.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    // Letting only digits and points through keeps out other forms that from_chars accepts, such
    // as "inf", "nan" or "1e5".
    for (char c : number) {
      if (c == '.') {
        ++points;
      } else if (isDigit(c)) {
        ++digits;
      } else {
        notNumber(first, last, what);
      }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A lone "." has no digits, "1.2.3" has two points, and an empty number fails in from_chars.
    if (digits == 0 || points > 1 || error != std::errc() || end != number.data() + number.size()) {
      notNumber(first, last, what);
    }
    return negative ? -value : value;
  }

  // Digits only, as many as the columns hold, e.g. the eccentricity "0003646".
  long digits(int first, int last, const char* what) const {
    long value = 0;
    for (char c : columns(first, last)) {
      // Unlike in integer(), a leading blank is refused here.
      if (!isDigit(c)) notNumber(first, last, what);
      value = value * 10 + (c - '0');
    }
    return value;
  }

  // The catalogue number of columns 3 to 7: five digits (leading blanks allowed, " 7530"), or
  // from 100000 to 339999 the Alpha-5 form, a letter for the two leading digits (A for 10 to
  // Z for 33, without I and O, which look like digits) and four digits: "A0123" is 100123.
  long catalogueNumber() const {
    const char first = text_[2];
    if (!(first >= 'A' && first <= 'Z')) return integer(3, 7, "catalogue number");
    const std::string_view rest = columns(4, 7);
    const bool digitsAfter = std::all_of(rest.begin(), rest.end(), isDigit);
    if (first == 'I' || first == 'O' || !digitsAfter) notNumber(3, 7, "catalogue number");
    // J is 10 + 9 = 19, less 1 for the skipped I, hence 18. P is 25 less 2, hence 23, and Z is 35
    // less 2, hence 33.
    long leading = 10 + (first - 'A');
    if (first > 'I') --leading;
    if (first > 'O') --leading;
    return leading * 10000 + digits(4, 7, "catalogue number");
  }

  // Digits with leading blanks allowed, e.g. the element set number " 999".
  long integer(int first, int last, const char* what, bool blankIsZero = false) const {
    const std::string_view field = columns(first, last);
    const std::string_view number =
        field.substr(std::min(field.find_first_not_of(' '), field.size()));
    if (number.empty() && blankIsZero) return 0;
    long value = 0;
    if (number.empty()) notNumber(first, last, what);
    for (char c : number) {
      if (!isDigit(c)) notNumber(first, last, what);
      value = value * 10 + (c - '0');
    }
    return value;
  }

  // A decimal fraction with an assumed point and a power of ten, e.g. " 38550-4" for
  // 0.38550e-4 or "-11606-4"; the sign of the power may also be "+" or a blank.
  double exponential(int first, int last, const char* what) const {
    const std::string_view field = columns(first, last);  // 8 columns
    const char sign = field[0];
    const std::string_view mantissa = field.substr(1, 5);
    const char powerSign = field[6];
    const char power = field[7];
    bool valid = (sign == ' ' || sign == '+' || sign == '-') &&
                 (powerSign == '-' || powerSign == '+' || powerSign == ' ') && isDigit(power);
    double value = 0;
    // A wrong character spoils `value` as well, but the test after the loop throws before it is
    // used.
    for (char c : mantissa) {
      valid = valid && isDigit(c);
      value = value * 10 + (c - '0');
    }
    if (!valid) notNumber(first, last, what);
    const int exponent = (powerSign == '-' ? -1 : 1) * (power - '0');
    // " 38550-4" gives 38550 / 1e5 = 0.3855, times 10^-4 = 3.855e-5. The single digit of the power
    // keeps the exponent within -9 to 9.
    value = value / 1e5 * std::pow(10.0, exponent);
    return sign == '-' ? -value : value;
  }

  // Column 69: the sum of the digits of columns 1 to 68, each minus sign counting 1, modulo 10.
  void checkChecksum() const {
    int sum = 0;
    // Letters, blanks, points and plus signs count nothing. The field "-11606-4" adds 1 + 14 + 1 +
    // 4 = 20 and so leaves the last digit of the sum as it was.
    for (char c : text_.substr(0, elementLineLength - 1)) {
      if (isDigit(c)) sum += c - '0';
      if (c == '-') sum += 1;
    }
    const char given = text_[elementLineLength - 1];
    if (!isDigit(given)) fail(where_, "column 69 must hold the checksum digit");
    if (given - '0' != sum % 10) {
      fail(where_, std::string("wrong checksum: the line's digits give ") +
                       static_cast<char>('0' + sum % 10) + ", column 69 says " + given);
    }
  }

  [[noreturn]] void notNumber(int first, int last, const char* what) const {
    fail(where_, std::string("the ") + what + " (columns " + std::to_string(first) + "-" +
                     std::to_string(last) + ") is not a number: \"" +
                     std::string(columns(first, last)) + "\"");
  }

  void checkRange(double value, double low, double high, const char* what) const {
    if (!(value >= low && value <= high)) {
      fail(where_, std::string("the ") + what + " is outside " + std::to_string(int(low)) + " to " +
                       std::to_string(int(high)));
    }
  }

  const std::string& where() const { return where_; }

 private:
  std::string_view text_;
  // Held by reference, so the location string must outlive the line. In parseElementSet it belongs
  // to the caller and lasts until the call returns.
  const std::string& where_;
};

// The Julian date of an epoch given as a two-digit year (57 to 99 for 1957 to 1999) and the
// day of the year, 1.0 being 1 January 00:00 UTC.
double epochJulianDate(long twoDigitYear, double dayOfYear) {
  // 57 gives 1957 and 56 gives 2056.
  const int year = static_cast<int>(twoDigitYear < 57 ? 2000 + twoDigitYear : 1900 + twoDigitYear);
  return julianDateOfDayOfYear(year, dayOfYear);
}

// The blank is part of the test, so a line such as "1SAT" is still taken for a name.
bool isFirstLine(std::string_view line) { return line.starts_with("1 "); }
bool isSecondLine(std::string_view line) { return line.starts_with("2 "); }

std::string locationOf(const std::string& fileName, std::size_t lineIndex) {
  return fileName + ":" + std::to_string(lineIndex + 1);
}

}  // namespace

OrbitalElements parseElementSet(std::string_view name, std::string_view line1Text,
                                std::string_view line2Text, const std::string& where1,
                                const std::string& where2) {
  const ElementLine line1(line1Text, '1', where1);
  const ElementLine line2(line2Text, '2', where2);
  // These columns lie between fields. A character in one of them suggests that the line has
  // slipped sideways, and reading on would cut numbers in the wrong place.
  for (int column : {2, 9, 18, 33, 44, 53, 62, 64}) line1.blank(column);
  for (int column : {2, 8, 17, 26, 34, 43, 52}) line2.blank(column);

  OrbitalElements elements;
  elements.catalogNumber = static_cast<int>(line1.catalogueNumber());
  const long year = line1.digits(19, 20, "epoch year");
  const double day = line1.decimal(21, 32, "epoch day");
  // Day 1.0 is the start of 1 January and 366.5 is noon on the last day of a leap year, so 367 is
  // where the longest year ends.
  line1.checkRange(day, 1, 367, "epoch day");
  elements.epochJulianDate = epochJulianDate(year, day);
  elements.meanMotionDot = line1.decimal(34, 43, "first derivative of the mean motion");
  elements.meanMotionDDot = line1.exponential(45, 52, "second derivative of the mean motion");
  elements.bstar = line1.exponential(54, 61, "drag term");
  // Called for its check alone: the number is not kept, and a blank one passes.
  line1.integer(65, 68, "element set number", true);
  // Coming after the fields, the checksum lets a malformed number be reported by name and columns
  // first. It then catches a single digit changed into another, also in columns that are not read
  // as fields, such as 10 to 17.
  line1.checkChecksum();

  // Numbers are compared, not characters, so "00005" and "    5" agree. A difference means that
  // the lines belong to different sets.
  if (line2.catalogueNumber() != elements.catalogNumber) {
    fail(where2, "the catalogue number differs from line 1's (" +
                     std::to_string(elements.catalogNumber) + ")");
  }
  elements.inclinationDeg = line2.decimal(9, 16, "inclination");
  line2.checkRange(elements.inclinationDeg, 0, 180, "inclination");
  elements.rightAscensionDeg = line2.decimal(18, 25, "right ascension of the ascending node");
  line2.checkRange(elements.rightAscensionDeg, 0, 360, "right ascension of the ascending node");
  // The point is assumed before the first digit: "0003646" is read as 3646, and 3646 / 1e7 =
  // 0.0003646. Seven digits also keep the value below 1.
  elements.eccentricity = static_cast<double>(line2.digits(27, 33, "eccentricity")) / 1e7;
  elements.argumentOfPerigeeDeg = line2.decimal(35, 42, "argument of perigee");
  line2.checkRange(elements.argumentOfPerigeeDeg, 0, 360, "argument of perigee");
  elements.meanAnomalyDeg = line2.decimal(44, 51, "mean anomaly");
  line2.checkRange(elements.meanAnomalyDeg, 0, 360, "mean anomaly");
  elements.meanMotionRevPerDay = line2.decimal(53, 63, "mean motion");
  elements.revolutionNumberAtEpoch =
      static_cast<int>(line2.integer(64, 68, "revolution number", true));
  line2.checkChecksum();

  name = trimmed(name);
  elements.name = name.empty() ? std::to_string(elements.catalogNumber) : std::string(name);
  return elements;
}

std::vector<OrbitalElements> readElementSets(std::string_view text, const std::string& fileName) {
  const std::vector<std::string_view> lines = linesOf(text);
  std::vector<OrbitalElements> sets;
  std::size_t index = 0;
  const auto skipEmpty = [&] {
    while (index < lines.size() && trimmed(lines[index]).empty()) ++index;
  };
  skipEmpty();
  while (index < lines.size()) {
    std::string_view name;
    const std::size_t nameIndex = index;
    if (!isFirstLine(lines[index])) {
      if (isSecondLine(lines[index])) {
        fail(locationOf(fileName, index), "line 2 of an element set without its line 1");
      }
      name = lines[index];
      // The "0 NAME" form of three-line sets.
      if (name.starts_with("0 ")) name.remove_prefix(2);
      ++index;
      if (index == lines.size() || !isFirstLine(lines[index])) {
        // At the end of the text `index` is one past the last line, so the name line itself is
        // reported.
        fail(locationOf(fileName, index == lines.size() ? index - 1 : index),
             index == lines.size() ? "a name line without an element set after it"
                                   : "line 1 of an element set expected after the name line");
      }
    }
    if (index + 1 == lines.size() || !isSecondLine(lines[index + 1])) {
      fail(locationOf(fileName, index + 1 == lines.size() ? index : index + 1),
           "line 2 of an element set expected after line 1");
    }
    sets.push_back(parseElementSet(name, lines[index], lines[index + 1],
                                   locationOf(fileName, index), locationOf(fileName, index + 1)));
    sets.back().nameWhere = locationOf(fileName, nameIndex);
    index += 2;
    skipEmpty();
  }
  // Each turn of the loop adds a set or throws, so `sets` is empty only when the text has nothing
  // but empty lines.
  if (sets.empty()) fail(fileName, "no element set in the file");
  return sets;
}

}  // namespace pasken::predict
