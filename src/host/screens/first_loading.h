// The first-run copy: after an installation or an update of the application, the packed resources
// are copied into the writable resource folder, where patches can change them.
//
// Its screen is part of the boot scene, since no package can be loaded before the copy.
#pragma once

#include <functional>
#include <string>

#include "platform/net/file_loader.h"
#include "platform/scene/scene_object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace DefaultNamespace {

class FirstLoading : public engine::SceneComponent {
  ENGINE_CLASS(FirstLoading, engine::SceneComponent)

 public:
  // Copies what the platform needs and goes on to the start screen, or else offers a retry.
  engine::FrameTask CopyJudge();
  void OfferRetry();
  // From OfferRetry until the player presses retry.
  bool OffersRetry() const;

  // Makes the next copy a full one, back to the packed resource version.
  static void ForgetCopy();

  // These two throw when the copy is incomplete. The marker is then not written.
  engine::FrameTask CopyFile_Android(std::string sources, std::string dest);
  static void CopyFile_WindowEditor(const std::string& sources, const std::string& dest);

  // Logs an error and gives false when the file cannot be read or written.
  engine::Task<bool> CopyFile_WWW(std::string filePath, std::string destPath,
                                  std::function<void()> endAction = {});

  engine::Handle<engine::SceneObject> loading;
  engine::Handle<engine::Sprite> progressBar;
  engine::Handle<engine::Label> desLabel;
  engine::Handle<engine::Transform> BgTransform;
  engine::Handle<engine::SceneObject> failure;  // The message, with these two buttons.
  engine::Handle<engine::SceneObject> retryBtn;
  engine::Handle<engine::SceneObject> quitBtn;

 protected:
  void OnCreate() override;

 private:
  engine::FrameTask CopyListedFiles(std::string sources, std::string dest);
  void ShowProgress(std::size_t loadedFileCount, std::size_t fileCount);
  void Retry();

  engine::FileLoader loader_;
};

}  // namespace DefaultNamespace
