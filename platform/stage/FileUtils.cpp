#include "platform/stage/FileUtils.h"

#include <fcntl.h>
#include <sys/file.h>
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

// A write goes to "<destination>.writing-" and six random characters. Its writer holds a lock on
// it for as long as the write lasts, so one that nobody holds is what a write killed half way
// left behind.
constexpr const char* TemporaryMark = ".writing-";
constexpr std::size_t TemporaryRandomLength = 6;

void removeIfAbandoned(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat opened {};
  struct stat named {};
  // The name is looked at again once the lock is held: a write may have renamed its file to
  // the destination meanwhile, and then the opened file is the destination itself.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
    ::unlink(path.c_str());
  }
  ::close(descriptor);
}

void removeAbandonedTemporaries(const std::string& fullPath) {
  const std::filesystem::path destination(fullPath);
  const std::string prefix = destination.filename().string() + TemporaryMark;
  const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == prefix.size() + TemporaryRandomLength && name.compare(0, prefix.size(), prefix) == 0) {
      removeIfAbandoned(entry->path().string());
    }
  }
}

// A new temporary file for a write of fullPath, locked by the descriptor returned (-1 when none
// could be made, errno telling why).
int createLockedTemporary(const std::string& fullPath, std::string& temporary) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = fullPath + TemporaryMark + std::string(TemporaryRandomLength, 'X');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return -1;
    if (::flock(descriptor, LOCK_EX) != 0) {
      const int lockError = errno;
      ::unlink(temporary.c_str());
      ::close(descriptor);
      errno = lockError;
      return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_nlink > 0) return descriptor;
    // Another write took it for abandoned between its making and its locking.
    ::close(descriptor);
  }
  errno = EAGAIN;
  return -1;
}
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
  removeAbandonedTemporaries(fullPath);
  std::string temporary;
  const int descriptor = createLockedTemporary(fullPath, temporary);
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
  written = written && ::fsync(descriptor) == 0;
  const int writeError = errno;
  // mkstemp makes the file private; give it the usual permissions of a data file.
  ::fchmod(descriptor, 0644);
  // The file is renamed while its lock is held, so that no other write takes it for abandoned.
  const bool renamed = written && ::rename(temporary.c_str(), fullPath.c_str()) == 0;
  const int renameError = errno;
  if (!renamed) ::unlink(temporary.c_str());
  ::close(descriptor);
  if (renamed) return syncFolderOf(fullPath);
  Log::printf(Log::Error, "cannot write %s: %s", fullPath.c_str(), std::strerror(written ? renameError : writeError));
  return false;
}

// The rename lives in the folder's entries: until they reach the disk, a power cut can bring the
// old file back. On a file system that cannot sync a folder at all (EINVAL) there is no more to do.
bool FileUtils::syncFolderOf(const std::string& fullPath) {
  const std::filesystem::path parent = std::filesystem::path(fullPath).parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = descriptor >= 0;
  while (synced && ::fsync(descriptor) != 0) {
    if (errno == EINTR) continue;
    synced = errno == EINVAL;
    break;
  }
  const int syncError = errno;
  if (descriptor >= 0) ::close(descriptor);
  if (!synced) Log::printf(Log::Error, "cannot sync the folder of %s: %s", fullPath.c_str(), std::strerror(syncError));
  return synced;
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
