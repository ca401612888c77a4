#include "platform/stage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/stage/Log.h"
#include "platform/stage/PlistReader.h"

namespace stage {
namespace {
FileUtils* sharedFileUtils = nullptr;
}  // namespace

FileUtils* FileUtils::getInstance() {
  if (sharedFileUtils == nullptr) sharedFileUtils = new FileUtils();
  return sharedFileUtils;
}

void FileUtils::destroyInstance() {
  delete sharedFileUtils;
  sharedFileUtils = nullptr;
}

FileUtils::FileUtils() = default;

std::string FileUtils::asFolder(const std::string& path) {
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
  return asFolder(isAbsolutePath(path) ? path : rootPath_ + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) { rootPath_ = asFolder(path); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::vector<std::string> resolved;
  for (const std::string& path : searchPaths_) resolved.push_back(resolveSearchPath(path));
  if (std::find(resolved.begin(), resolved.end(), rootPath_) == resolved.end()) resolved.push_back(rootPath_);
  return resolved;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
  resolutionOrder_.clear();
  for (const std::string& folder : folders) resolutionOrder_.push_back(asFolder(folder));
  if (std::find(resolutionOrder_.begin(), resolutionOrder_.end(), "") == resolutionOrder_.end()) {
    resolutionOrder_.push_back("");
  }
}

void FileUtils::addSearchResolutionsOrder(const std::string& folder, bool front) {
  const std::string entry = asFolder(folder);
  if (front) {
    resolutionOrder_.insert(resolutionOrder_.begin(), entry);
  } else {
    resolutionOrder_.insert(resolutionOrder_.end() - (resolutionOrder_.back().empty() ? 1 : 0), entry);
  }
}

void FileUtils::setResourceKeys(const std::string& first, const std::string& second, const std::string& third) {
  resourceKeys_ = {first, second, third};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  std::error_code error;
  const auto isFile = [&error](const std::string& path) { return std::filesystem::is_regular_file(path, error); };
  if (isAbsolutePath(filename)) return isFile(filename) ? filename : "";
  for (const std::string& searchPath : getSearchPaths()) {
    for (const std::string& folder : resolutionOrder_) {
      const std::string candidate = searchPath + folder + filename;
      if (isFile(candidate)) return candidate;
    }
  }
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

bool FileUtils::readFile(const std::string& filename, std::string& contents) const {
  const std::string path = fullPathForFilename(filename);
  std::ifstream stream(path, std::ios::binary);
  if (path.empty() || !stream) {
    Log::printf(Log::Warn, "file not found: %s", filename.c_str());
    return false;
  }
  contents.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::string contents;
  readFile(filename, contents);
  return contents;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string contents;
  readFile(filename, contents);
  return {contents.begin(), contents.end()};
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  std::string contents;
  if (!readFile(filename, contents)) return {};
  return PlistReader::readDictionary(contents, filename);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
  std::string contents;
  if (!readFile(filename, contents)) return {};
  return PlistReader::readArray(contents, filename);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
  return writeAtomically(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
  return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeAtomically(const char* data, std::size_t size, const std::string& fullPath) {
  std::string temporary = fullPath + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    Log::printf(Log::Error, "cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
  }
  bool written = true;
  for (std::size_t offset = 0; written && offset < size;) {
    const ssize_t count = ::write(descriptor, data + offset, size - offset);
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) offset += static_cast<std::size_t>(count);
  }
  const int writeError = errno;
  written = written && ::fsync(descriptor) == 0;
  written = ::close(descriptor) == 0 && written;
  // mkstemp makes the file private; give it the usual permissions of a data file.
  ::chmod(temporary.c_str(), 0644);
  if (written && ::rename(temporary.c_str(), fullPath.c_str()) == 0) return true;
  Log::printf(Log::Error, "cannot write %s: %s", fullPath.c_str(), std::strerror(written ? errno : writeError));
  ::unlink(temporary.c_str());
  return false;
}

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_;
  if (path.empty()) {
    std::error_code error;
    path = asFolder(std::filesystem::current_path(error).string()) + "writable/";
  }
  createDirectory(path);
  return path;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = asFolder(path); }

}  // namespace stage
