// Extracts a patch over the resource folder so that the game can be killed at any moment.
//
// The whole archive is unpacked into a staging folder first, so a damaged one changes nothing.
// Then each file is renamed into place, and "version.json" goes last: while it holds the old
// version, the next start is offered the patch again and finishes the job.
#pragma once

#include <string>

// `scratchFolder` must be on the file system of `folder`. Throws engine::ArchiveError when the
// archive is damaged or refused, and engine::FileError when the disk is at fault.
void ExtractPatch(const std::string& archive, const std::string& folder,
                  const std::string& scratchFolder);
