// The download screen. It fetches the packages of the patch list one after another, resuming from
// the bytes on disk, reports each, extracts them all and restarts the application.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/web_request.h"
#include "platform/scene/scene_component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace DefaultNamespace {

class HotLoad : public engine::SceneComponent {
  ENGINE_CLASS(HotLoad, engine::SceneComponent)

 public:
  // A GET is cut after this many bytes, and the next one resumes there.
  static constexpr std::uint64_t kBytesPerRequest = 10'240'000;

  // Starts on the package that is due.
  void LoadStart();

  // Empties the folder.
  static void DeletePatchFile(const std::string& path);
  static void SaveTempVersion();

  engine::Handle<engine::Sprite> progressBar;
  engine::Handle<engine::Label> tipLabel1;  // The package's number, and the bytes of all.
  engine::Handle<engine::Label> tipLabel2;  // The speed, and the package's percentage.

 protected:
  void OnCreate() override;

 private:
  // How one GET has left the package.
  enum class Outcome { Complete, FetchMore, Failed };

  // The watchdog: it starts the package again when no transfer has run for `_waitTime`.
  void OnUpdate() override;
  void ArmWatchdog(int waitSeconds);

  void DownLoadZip(bool isBreakpoint);
  void StartRoutine(bool isTimeout, bool isBreakpoint);
  engine::FrameTask BreakpointResume(std::string loadPath, std::string savePath, bool isTimeout,
                                     bool isBreakpoint);
  engine::Task<Outcome> Fetch(std::string loadPath, std::string savePath, std::uint64_t headLength);
  Outcome Judge(const engine::WebReply& reply, const std::string& savePath,
                std::uint64_t fileLength, std::uint64_t headLength);
  // None while only a refused range can tell where the package ends.
  std::optional<std::uint64_t> LengthOfPackage(std::uint64_t headLength) const;
  engine::FrameTask FinishPackage(std::string savePath, std::uint64_t totalLength);
  engine::FrameTask Report(int downloadTime);
  engine::FrameTask UnZip(std::string targetDirectory);
  bool ExtractOrOfferRetry(const std::string& zipFile, const std::string& targetDirectory);

  void ShowPackage(std::uint64_t fileLength);
  void ShowTransfer(std::uint64_t present, std::uint64_t totalLength);
  double SecondsOnPackage() const;

  std::int64_t _downTime = 0;  // Unix seconds of the last transfer frame; 0 disarms the watchdog.
  int _frameIndex = 0;
  int _waitTime = 0;
  double _downLoadTime = 0;                   // Real time at which the package was begun.
  std::optional<engine::WebRequest> Request;  // The GET under way.
  engine::TaskHandle routine_;
  int refusedResumes_ = 0;  // Of this package.
  // The package's length as the last of its GETs that stated one gave it; the HEAD may be wrong.
  std::optional<std::uint64_t> statedLength_;
  // Where the package's last GET ended without an error, short of that length.
  std::optional<std::uint64_t> endedCleanlyAt_;
  // A GET that stated no length has brought more bytes than the HEAD said, so the HEAD's is wrong.
  bool headOutrun_ = false;
};

}  // namespace DefaultNamespace
