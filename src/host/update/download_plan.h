// What a patch list still needs, judged from the files in the download folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/update/update_records.h"

struct DownloadPlan {
  DownloadPlan(std::span<const QuillFramework::PatchFile::PatchData> patches,
               const std::string& downloadFolder);

  std::uint64_t totalBytes = 0;
  std::uint64_t missingBytes = 0;

  // The package to go on with, counted from 1; 0 when none has been begun. All before it are whole.
  int resumeNumber = 0;
  std::uint64_t bytesBeforeResume = 0;
};

// 0 for a file that does not exist.
std::uint64_t BytesOnDisk(const std::string& path);

// `a` - `b`, but not below 0.
inline std::uint64_t BytesBeyond(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

inline float Megabytes(std::uint64_t bytes) { return static_cast<float>(bytes) / (1024 * 1024); }
