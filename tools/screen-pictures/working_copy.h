#pragma once
// A copy of some files of a folder in a fresh temporary directory that is the
// current directory for as long as the object lives, so that a run of the
// program writes nothing in the source tree and sees none of the files that
// trying the examples leaves beside them. Everything goes with it.
#include <filesystem>
#include <vector>

class WorkingCopy {
  public:
    // files: paths below folder, copied to the same paths below the copy.
    WorkingCopy(const std::filesystem::path& folder,
                const std::vector<std::filesystem::path>& files);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

  private:
    std::filesystem::path previous;
    std::filesystem::path copy;
};
