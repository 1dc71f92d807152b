#include "framework/overwrite_guard.h"

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace QuillFramework {

using engine::Error;

constexpr const char* kDamaged = "文件读取失败，修好之前不会被覆盖";

bool OverwriteGuard::Read(const std::string& path,
                          const std::function<void(std::string_view)>& parse) {
  seen_.reset();
  damage_ = nullptr;
  stamp_ = engine::StampOf(path);  // Before the reading, so that a change during it shows later.
  if (!engine::FileExists(path)) return false;
  try {
    seen_ = engine::ReadText(path);
    parse(*seen_);
  } catch (Error& error) {
    // Kept whole, so that the screen can say what is wrong in its own words.
    error.AddPlace(kDamaged);
    damage_ = std::current_exception();
    throw;
  } catch (const std::exception& error) {
    damage_ = std::make_exception_ptr(Error("{}: {}", kDamaged, error.what()));
    std::rethrow_exception(damage_);
  }
  return true;
}

bool OverwriteGuard::Changed(const std::string& path) {
  const engine::FileStamp stamp = engine::StampOf(path);
  if (stamp == stamp_) return false;
  if (!engine::FileExists(path)) return seen_.has_value() || damage_ != nullptr;
  try {
    if (engine::ReadText(path) != seen_) return true;
  } catch (const std::exception&) {
    return true;  // Reading it again will say why it cannot be read.
  }
  stamp_ = stamp;  // Only touched, or written again as it was.
  return false;
}

void OverwriteGuard::CheckWritable(const std::string& path) const {
  if (!engine::FileExists(path)) return;
  if (damage_) std::rethrow_exception(damage_);
  if (seen_ != engine::ReadText(path))
    throw Error("文件已在别处被修改，没有覆盖它；请返回后重新打开：{}", path);
}

void OverwriteGuard::Write(const std::string& path, std::string text) {
  CheckWritable(path);
  WriteOver(path, std::move(text));
}

void OverwriteGuard::WriteOver(const std::string& path, std::string text) {
  engine::CreateFolder(engine::FolderOf(path));
  engine::WriteText(path, text);
  seen_ = std::move(text);
  damage_ = nullptr;
  stamp_ = engine::StampOf(path);
}

}  // namespace QuillFramework
