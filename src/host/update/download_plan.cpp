#include "host/update/download_plan.h"

#include <algorithm>

#include "platform/base/files.h"

using namespace engine;

DownloadPlan::DownloadPlan(std::span<const QuillFramework::PatchFile::PatchData> patches,
                           const std::string& downloadFolder) {
  std::size_t begun = 0;
  std::size_t wholeInARow = 0;
  for (std::size_t index = 0; index < patches.size(); ++index) {
    const std::string path = downloadFolder + patches[index].file;
    const std::uint64_t size = patches[index].size;
    const std::uint64_t present = BytesOnDisk(path);
    totalBytes += size;
    missingBytes += BytesBeyond(size, present);
    if (!FileExists(path)) continue;
    ++begun;
    if (wholeInARow == index && present == size) ++wholeInARow;
  }

  const std::size_t number = std::min(begun, wholeInARow + 1);
  resumeNumber = static_cast<int>(number);
  for (std::size_t index = 0; index + 1 < number; ++index) bytesBeforeResume += patches[index].size;
}

std::uint64_t BytesOnDisk(const std::string& path) { return FileExists(path) ? FileSize(path) : 0; }
