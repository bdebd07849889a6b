#include "predict/inputs/omm_xml_reader.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>
#include <string_view>

#include "predict/errors/report_error.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/omm_record.h"

namespace pasken::predict {

namespace {

using Node = rapidxml::xml_node<char>;

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw ReportError(ExitStatus::dataError, where + ": " + message);
}

std::string_view nameOf(const Node* node) { return {node->name(), node->name_size()}; }

// The element's local name: "ndm:omm" is "omm".
std::string_view localNameOf(const Node* node) {
  const std::string_view name = nameOf(node);
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::vector<const Node*> childElements(const Node* parent, std::string_view localName) {
  std::vector<const Node*> children;
  for (const Node* child = parent->first_node(); child != nullptr; child = child->next_sibling()) {
    if (child->type() == rapidxml::node_element && localNameOf(child) == localName) {
      children.push_back(child);
    }
  }
  return children;
}

// The text of an element, its CDATA included.
std::string textOf(const Node* element) {
  std::string text;
  for (const Node* child = element->first_node(); child != nullptr; child = child->next_sibling()) {
    if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata) {
      text.append(child->value(), child->value_size());
    }
  }
  return std::string(trimmed(text));
}

// The keywords of the blocks the elements are in: each child element of them is a keyword
// with its value.
void addBlock(const Node* block, OmmRecord& record) {
  for (const Node* child = block->first_node(); child != nullptr; child = child->next_sibling()) {
    if (child->type() != rapidxml::node_element) continue;
    record.fields.emplace_back(std::string(localNameOf(child)), textOf(child));
  }
}

// <omm><body><segment><metadata/><data><meanElements/><tleParameters/>...</data>
OmmRecord recordOf(const Node* omm, const std::string& where) {
  OmmRecord record{where, {}};
  for (const Node* body : childElements(omm, "body")) {
    for (const Node* segment : childElements(body, "segment")) {
      for (const Node* metadata : childElements(segment, "metadata")) addBlock(metadata, record);
      for (const Node* data : childElements(segment, "data")) {
        for (const Node* block : childElements(data, "meanElements")) addBlock(block, record);
        for (const Node* block : childElements(data, "tleParameters")) addBlock(block, record);
      }
    }
  }
  return record;
}

// The line of the original text at the parser's position in its copy (the parser writes
// only behind its position, so the offset is the original's).
std::size_t lineAt(std::string_view text, const std::vector<char>& buffer, const char* where) {
  const auto offset = std::clamp<std::ptrdiff_t>(where - buffer.data(), 0,
                                                 static_cast<std::ptrdiff_t>(text.size()));
  return static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
}

// The parser descends one call a level of elements, so a text nested many thousand deep would
// overflow the stack. OMM nests seven deep (ndm, omm, body, segment, data, meanElements, a
// keyword); this many levels is taken as more than any element data.
constexpr int deepestNesting = 64;

// Whether the elements of `text` nest deeper than `deepest`, counting start tags that are not
// empty-element tags against end tags; comments, CDATA sections, processing instructions and
// declarations are passed over, and so are quoted attribute values. Malformed text is left to
// the parser.
bool nestsDeeperThan(std::string_view text, int deepest) {
  int depth = 0;
  std::size_t i = 0;
  const auto skipPast = [&](std::string_view end) {
    const auto found = text.find(end, i);
    i = found == std::string_view::npos ? text.size() : found + end.size();
  };
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      skipPast("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      skipPast("]]>");
    } else if (rest.starts_with("<?")) {
      skipPast("?>");
    } else if (rest.starts_with("<!")) {
      skipPast(">");
    } else if (rest.starts_with("</")) {
      --depth;
      skipPast(">");
    } else {
      // A start tag: to its '>' outside quoted values; "/>" ends an empty element.
      char quote = 0;
      std::size_t j = i + 1;
      for (; j < text.size(); ++j) {
        const char c = text[j];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      if (j == text.size() || text[j - 1] != '/') ++depth;
      if (depth > deepest) return true;
      i = j;
    }
  }
  return false;
}

}  // namespace

std::vector<OrbitalElements> readOmmXml(std::string_view text, const std::string& fileName) {
  if (nestsDeeperThan(text, deepestNesting)) {
    fail(fileName, "the XML nests its elements more than " + std::to_string(deepestNesting) +
                       " deep, which no element data does");
  }
  // The parser works in place, on a terminated copy.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  rapidxml::xml_document<char> document;
  try {
    document.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
  } catch (const rapidxml::parse_error& error) {
    fail(fileName + ":" + std::to_string(lineAt(text, buffer, error.where<char>())),
         std::string("not valid XML: ") + error.what());
  }
  const Node* root = document.first_node();
  while (root != nullptr && root->type() != rapidxml::node_element) root = root->next_sibling();
  if (root == nullptr) fail(fileName, "no XML element in the file");
  std::vector<const Node*> messages;
  if (localNameOf(root) == "omm") {
    messages.push_back(root);
  } else if (localNameOf(root) == "ndm") {
    messages = childElements(root, "omm");
  } else {
    fail(fileName, "the XML is neither an <ndm> nor an <omm>");
  }
  if (messages.empty()) fail(fileName, "no element set in the file");
  std::vector<OrbitalElements> sets;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    sets.push_back(
        elementsOfOmm(recordOf(messages[i], fileName + ": record " + std::to_string(i + 1))));
  }
  return sets;
}

}  // namespace pasken::predict
