/*
 * Reads the line-based atlas text into pages and regions. readFile loads the file and passes its
 * text to parse, which feeds an AtlasParser one line at a time; the parser appends directly to the
 * new atlas's vectors. Position gives a property its owner: it belongs to the region or page begun
 * last, and a region belongs to the latest page. The first bad line ends the parse, discards the
 * atlas and leaves a message with the line number.
 */
#include "platform/skeleton/Atlas.h"

#include <fstream>
#include <sstream>

namespace skeleton {
namespace {

// Stripping the carriage return lets files with Windows line endings parse too, since getline
// leaves it on the line.
std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool parsePair(const std::string& value, int& a, int& b) {
  std::istringstream in(value);
  char comma = 0;
  // The whole value has to be used up: "64,128" and "64 , 128" pass, while "64" and "64,128px"
  // fail.
  return static_cast<bool>(in >> a >> comma >> b) && comma == ',' && (in >> std::ws).eof();
}

bool parseBool(const std::string& value, bool& out) {
  if (value == "true") return out = true, true;
  if (value == "false") return out = false, true;
  return false;
}

// Writes through references to the vectors of the atlas being filled, so it must not outlive that
// atlas.
class AtlasParser {
 public:
  AtlasParser(std::vector<AtlasPage>& pages, std::vector<AtlasRegion>& regions, const std::string& folder)
      : pages_(pages), regions_(regions), folder_(folder) {}

  bool parseLine(const std::string& raw, int lineNumber, std::string& error) {
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return true;
    // Only the first colon splits the line, so a value may contain further colons.
    const auto colon = line.find(':');
    if (colon == std::string::npos) return fail(error, lineNumber, "expected 'key: value'");
    const std::string key = trim(line.substr(0, colon));
    const std::string value = trim(line.substr(colon + 1));
    // These two keys are tested before the properties, so either one ends the open block without
    // an end marker. Indentation has been trimmed and carries no meaning.
    if (key == "page") return beginPage(value, lineNumber, error);
    if (key == "region") return beginRegion(value, lineNumber, error);
    if (inRegion_) return regionProperty(key, value, lineNumber, error);
    if (!pages_.empty()) return pageProperty(key, value, lineNumber, error);
    return fail(error, lineNumber, "property outside a page");
  }

  // Catches a text of only blanks and comments, which passes every line check.
  bool finish(std::string& error) {
    if (pages_.empty()) {
      error = "atlas has no page";
      return false;
    }
    return true;
  }

 private:
  bool beginPage(const std::string& name, int lineNumber, std::string& error) {
    if (name.empty()) return fail(error, lineNumber, "page without a name");
    // With folder "ui", page "hand.png" gets the path "ui/hand.png". The size stays 0 x 0 unless a
    // size line follows.
    pages_.push_back({name, folder_.empty() ? name : folder_ + "/" + name, 0, 0});
    inRegion_ = false;
    return true;
  }

  bool beginRegion(const std::string& name, int lineNumber, std::string& error) {
    if (pages_.empty()) return fail(error, lineNumber, "region before any page");
    if (name.empty()) return fail(error, lineNumber, "region without a name");
    AtlasRegion region;
    region.name = name;
    // An index stays valid when later pages make the vector reallocate.
    region.page = static_cast<int>(pages_.size()) - 1;
    regions_.push_back(region);
    inRegion_ = true;
    originalSet_ = false;
    return true;
  }

  bool pageProperty(const std::string& key, const std::string& value, int lineNumber, std::string& error) {
    AtlasPage& page = pages_.back();
    if (key == "size") {
      if (!parsePair(value, page.width, page.height)) return fail(error, lineNumber, "bad page size");
      return true;
    }
    return fail(error, lineNumber, "unknown page property '" + key + "'");
  }

  bool regionProperty(const std::string& key, const std::string& value, int lineNumber, std::string& error) {
    AtlasRegion& region = regions_.back();
    bool ok = true;
    if (key == "xy") {
      ok = parsePair(value, region.x, region.y);
    } else if (key == "size") {
      ok = parsePair(value, region.width, region.height);
      // Without an "orig" line the original size follows "size". Once "orig" has been read it is
      // no longer overwritten, so the two lines may come in either order.
      if (ok && !originalSet_) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
      }
    } else if (key == "rotate") {
      ok = parseBool(value, region.rotate);
    } else if (key == "orig") {
      ok = parsePair(value, region.originalWidth, region.originalHeight);
      originalSet_ = ok;
    } else if (key == "offset") {
      ok = parsePair(value, region.offsetX, region.offsetY);
    } else {
      return fail(error, lineNumber, "unknown region property '" + key + "'");
    }
    return ok ? true : fail(error, lineNumber, "bad value of '" + key + "'");
  }

  static bool fail(std::string& error, int lineNumber, const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  }

  std::vector<AtlasPage>& pages_;
  std::vector<AtlasRegion>& regions_;
  std::string folder_;
  bool inRegion_ = false;
  bool originalSet_ = false;
};

// "ui/hand.atlas" gives "ui"; a path without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& folder, std::string& error) {
  auto atlas = std::unique_ptr<Atlas>(new Atlas());
  AtlasParser parser(atlas->pages_, atlas->regions_, folder);
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    if (!parser.parseLine(line, ++lineNumber, error)) return nullptr;
  }
  if (!parser.finish(error)) return nullptr;
  return atlas;
}

std::unique_ptr<Atlas> Atlas::readFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open atlas " + path;
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto atlas = parse(text.str(), folderOf(path), error);
  if (!atlas) error = path + ": " + error;
  return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  // The first region wins when names repeat. The pointer aims into the atlas and is valid only
  // while the atlas lives.
  for (const auto& region : regions_) {
    if (region.name == name) return &region;
  }
  return nullptr;
}

}  // namespace skeleton
