#pragma once
// A data folder for one run only: made under the system's temporary folder and removed with
// everything in it when the run ends, so that a scenario can never change or erase what the
// user keeps.
#include <string>

namespace zuvo {

class ScratchFolder {
  public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The new folder's path, or empty with `why` said.
    std::string make(std::string& why);

  private:
    std::string path_;
};

}  // namespace zuvo
