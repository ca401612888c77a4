#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/stage/Value.h"

namespace stage {

// Finds and reads resource files and writes files of the app. A relative name is looked up in
// every search path in order, and within a search path in every resolution folder in order
// (the empty folder last); the first existing file wins. Writes are atomic: a temporary file in
// the same folder is written, flushed and renamed over the target, and the folder is synced, so a
// failed write reports false and leaves the old file as it was; the temporary files that writes
// killed half way left behind go at the next write of the same target. Lookups are for the engine
// thread; reads and writes of full paths are safe from any thread. A write reports true only once
// the file and the folder entry that names it are on the disk.
class FileUtils {
 public:
  static FileUtils* getInstance();
  // Forgets every setting (tests).
  static void destroyInstance();

  // The folder that relative search paths start from ("" is the working directory).
  void setDefaultResourceRootPath(const std::string& path);
  const std::string& getDefaultResourceRootPath() const { return rootPath_; }
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  // The search paths as folders ending in "/", the resource root last.
  std::vector<std::string> getSearchPaths() const;
  void setSearchResolutionsOrder(const std::vector<std::string>& folders);
  void addSearchResolutionsOrder(const std::string& folder, bool front = false);
  const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutionOrder_; }

  // The packaged files' keys, handed over by the app at start-up; kept and not used otherwise.
  void setResourceKeys(const std::string& first, const std::string& second, const std::string& third);
  const std::array<std::string, 3>& getResourceKeys() const { return resourceKeys_; }

  // The full path of a file, or "" when it is nowhere.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;
  bool isAbsolutePath(const std::string& path) const { return !path.empty() && path.front() == '/'; }
  bool isDirectoryExist(const std::string& path) const;
  bool createDirectory(const std::string& path) const;
  bool removeFile(const std::string& path) const;

  // Whole-file reads by name; "" or no bytes (and a log line) when the file is missing.
  std::string getStringFromFile(const std::string& filename) const;
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
  // A property-list file read into values; empty (and a log line) when missing or malformed.
  ValueMap getValueMapFromFile(const std::string& filename) const;
  ValueVector getValueVectorFromFile(const std::string& filename) const;
  bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
  bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;

  // The folder for the app's own files, ending in "/"; made when missing.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& path);

 private:
  FileUtils();
  static std::string asFolder(const std::string& path);
  std::string resolveSearchPath(const std::string& path) const;
  bool readFile(const std::string& filename, std::string& contents) const;
  static bool writeAtomically(const char* data, std::size_t size, const std::string& fullPath);
  static bool syncFolderOf(const std::string& fullPath);

  std::string rootPath_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> resolutionOrder_{""};
  std::array<std::string, 3> resourceKeys_;
  std::string writablePath_;
};

}  // namespace stage
