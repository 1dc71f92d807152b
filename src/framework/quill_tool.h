// File, folder, reflection and web helpers for the host, the game's code and the tools.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/base/text.h"
#include "platform/base/type_info.h"
#include "platform/scene/frame_task.h"

namespace QuillFramework {

class QuillTool {
 public:
  QuillTool() = delete;

  // Where the project keeps the collection that the shader-variant collectors fill.
  static constexpr char Shadervariants[] = "assets/shaders/collected_variants.json";

  // The file operations throw engine::FileError. A byte-order mark overrules `encoding`.
  static std::string ReadFile(const std::string& filePath, engine::Encoding encoding);
  static std::string ReadFile(const std::string& filePath);
  static std::string ReadFileUTF8(const std::string& filePath, engine::Encoding encoding);
  // Replaces the file whole, as UTF-8 without a mark. Its folder must exist.
  static void WriteFile(std::string_view value, const std::string& filePath);
  static std::string GetLocalFileMD5(const std::string& filename);

  // Copies a folder's content over that of another. An error is logged, and ends the copy of the
  // folder that it occurred in.
  static void CopyAllFile(const std::string& sources, const std::string& dest);

  // The web operations do not throw for a failed request, and skip a callback that is not set.
  using BytesAction = std::function<void(std::optional<engine::Bytes> bytes, bool failed)>;
  static engine::FrameTask GetUrlFile(std::string url, BytesAction action);
  // Blocks; nothing when the request fails.
  static std::optional<engine::Bytes> GetUrlFile(const std::string& url);
  // A failed download leaves an existing file as it was.
  static engine::FrameTask DownLoadFile(std::string url, std::string downloadFileName,
                                        std::function<void(bool failed)> endAction,
                                        std::function<void(float progress)> loadingAction);

  // Calls a static method that the class's description names, be it private. Logs an error and
  // gives null when there is none.
  static engine::Json InvokeNonPublicStaticMethod(const engine::TypeInfo& type,
                                                  std::string_view method,
                                                  std::span<const engine::Json> parameters);
};

}  // namespace QuillFramework
