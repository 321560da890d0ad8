#include "engine/platform/Files.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The system's calls, noted in the order they come, one of which may be made to fail. A folder is noted by its name.
class NotedCalls : public FileCalls {
 public:
  std::vector<std::string> noted;
  /// The call that fails, as it is noted, and the error that it fails with.
  std::string failing;
  int failure = 0;

  int MakeUniqueFile(char* nameTemplate) override { return Fails("make") ? -1 : System().MakeUniqueFile(nameTemplate); }
  ssize_t Write(int file, const char* bytes, std::size_t size) override {
    return Fails("write") ? -1 : System().Write(file, bytes, size);
  }
  int Sync(int file) override { return Fails("sync " + NameOf(file)) ? -1 : System().Sync(file); }
  int ShareWithAll(int file) override { return Fails("share") ? -1 : System().ShareWithAll(file); }
  // As the system's, a close that fails lets go of the file all the same.
  int Close(int file) override {
    const std::string call = "close " + NameOf(file);
    _folders.erase(file);
    const int closed = System().Close(file);
    return Fails(call) ? -1 : closed;
  }
  int Rename(const char* from, const char* to) override { return Fails("rename") ? -1 : System().Rename(from, to); }
  int Remove(const char* path) override { return Fails("remove") ? -1 : System().Remove(path); }
  int OpenFolder(const char* path) override {
    const std::string name = std::filesystem::path(path).filename().string();
    if (Fails("open " + name)) return -1;
    const int folder = System().OpenFolder(path);
    if (folder >= 0) _folders[folder] = name;
    return folder;
  }

 private:
  bool Fails(const std::string& call) {
    noted.push_back(call);
    if (call != failing) return false;
    errno = failure;
    return true;
  }
  std::string NameOf(int file) const { return _folders.contains(file) ? _folders.at(file) : "file"; }

  std::map<int, std::string> _folders;
};

class FilesTest : protected TempFolder, public testing::Test {
 protected:
  std::filesystem::path Folder() const { return path / "kept"; }
  std::filesystem::path File() const { return Folder() / "unsent-progress.json"; }
  std::vector<std::filesystem::path> Entries() const {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) entries.push_back(entry.path().filename());
    return entries;
  }
};

TEST_F(FilesTest, AKeptFileCountsAsWrittenOnceItsFolderIsOnTheDisk) {
  const std::string top = path.filename().string();
  NotedCalls calls;
  WriteFileAtomically(File(), "new", FileUse::Private, calls);
  EXPECT_EQ(ReadFile(File()), "new");
  // The new folder is named in its parent on the disk, and then the file in it, after its rename.
  EXPECT_THAT(calls.noted, ElementsAre("open " + top, "sync " + top, "close " + top, "make", "write", "sync file",
                                       "close file", "rename", "open kept", "sync kept", "close kept"));

  calls.noted.clear();
  RemoveFileDurably(File(), calls);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_THAT(calls.noted, ElementsAre("remove", "open kept", "sync kept", "close kept"));
  // Gone already, perhaps by a removal whose folder never reached the disk.
  calls.noted.clear();
  RemoveFileDurably(File(), calls);
  EXPECT_THAT(calls.noted, ElementsAre("remove", "open kept", "sync kept", "close kept"));

  // What can be made again is not waited for.
  calls.noted.clear();
  WriteFileAtomically(Folder() / "program.bin", "cached", FileUse::Cache, calls);
  EXPECT_THAT(calls.noted, ElementsAre("make", "write", "share", "close file", "rename"));
}

TEST_F(FilesTest, EveryFailedCallIsAFailedWriteAndLeavesNoNewFileBehind) {
  struct Case {
    const char* call;
    int error;
    /// After the rename, the new file has taken the old one's place, though perhaps not on the disk.
    const char* left;
  };
  const Case cases[] = {
      {"make", EACCES, "old"},  {"write", ENOSPC, "old"},     {"sync file", EIO, "old"}, {"close file", EIO, "old"},
      {"rename", EXDEV, "old"}, {"open kept", EMFILE, "new"}, {"sync kept", EIO, "new"}, {"close kept", EIO, "new"},
  };
  for (const Case& one : cases) {
    WriteFileAtomically(File(), "old");
    NotedCalls calls;
    calls.failing = one.call;
    calls.failure = one.error;
    try {
      WriteFileAtomically(File(), "new", FileUse::Private, calls);
      ADD_FAILURE() << one.call << " failed, and the write was reported as done";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code().value(), one.error) << one.call;
      EXPECT_THAT(error.what(), testing::HasSubstr(File().string())) << one.call;
    }
    EXPECT_EQ(ReadFile(File()), one.left) << one.call;
    EXPECT_THAT(Entries(), ElementsAre(File().filename())) << one.call;
  }

  for (const char* call : {"remove", "open kept", "sync kept", "close kept"}) {
    WriteFileAtomically(File(), "old");
    NotedCalls calls;
    calls.failing = call;
    calls.failure = EIO;
    EXPECT_THROW(RemoveFileDurably(File(), calls), std::system_error) << call;
  }
}

}  // namespace
}  // namespace engine
