// The download screen. It fetches the packages of the patch list one after another, resuming from
// the bytes on disk, reports each, extracts them all and restarts the application.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/update/package_end.h"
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
  // The watchdog: it starts the package again when no transfer has run for `_waitTime`.
  void OnUpdate() override;
  void ArmWatchdog(int waitSeconds);

  void DownLoadZip(bool isBreakpoint);
  void StartRoutine(bool isTimeout, bool isBreakpoint);
  engine::FrameTask BreakpointResume(std::string loadPath, std::string savePath, bool isTimeout,
                                     bool isBreakpoint);
  // One GET from the bytes on disk, cut after `kBytesPerRequest` when `cut`, and what follows it.
  engine::Task<Next> Fetch(std::string loadPath, std::string savePath, std::uint64_t headLength,
                           bool cut);
  void Tell(const GetFacts& get, const Judgement& judgement) const;
  engine::FrameTask FinishPackage(std::string savePath, std::uint64_t totalLength);
  engine::FrameTask Report(int downloadTime);
  engine::FrameTask UnZip(std::string targetDirectory);
  bool ExtractOrOfferRetry(const std::string& zipFile, const std::string& targetDirectory);

  void ShowPackage(std::uint64_t fileLength);
  // `totalLength` is none while the package's length is not known.
  void ShowTransfer(std::uint64_t present, std::optional<std::uint64_t> totalLength);
  double SecondsOnPackage() const;

  std::int64_t _downTime = 0;  // Unix seconds of the last transfer frame; 0 disarms the watchdog.
  int _frameIndex = 0;
  int _waitTime = 0;
  double _downLoadTime = 0;                   // Real time at which the package was begun.
  std::optional<engine::WebRequest> Request;  // The GET under way.
  engine::TaskHandle routine_;
  std::optional<PackageEnd> end_;  // What the replies for this package have told of its end.
};

}  // namespace DefaultNamespace
