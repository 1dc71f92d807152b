// Turns commands into GL calls. For this folder's sources only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/commands.h"

namespace engine {

// Holds what commands leave behind for later ones: the target, the temporaries and the scopes.
// Every draw sets all the GL state that it relies on.
class Executor {
 public:
  // Throws when the command cannot run.
  void Run(const Command& command);

  // Null goes back to the screen.
  void SetCamera(std::shared_ptr<RenderTexture> target);
  void ReleaseTemporaries();

  std::size_t temporariesHeld() const { return temporaries_.size(); }
  const std::vector<std::string>& scopes() const { return scopes_; }

 private:
  using Temporaries = std::vector<std::pair<PropertyId, std::shared_ptr<RenderTexture>>>;

  void Do(const command::TakeTemporary& take);
  void Do(const command::ReleaseTemporary& release);
  void Do(const command::SetTarget& set);
  void Do(const command::Clear& clear);
  void Do(const command::Blit& blit);
  void Do(const command::DrawMesh& draw);
  void Do(const command::SetGlobal& set) { ShaderGlobals::Set(set.name, set.value); }
  void Do(const command::Publish& set) { ShaderGlobals::Set(set.name, Resolve(set.target)); }
  void Do(const command::SetKeyword& set) { ShaderGlobals::SetKeyword(set.keyword, set.on); }
  void Do(const command::BeginScope& scope) { scopes_.push_back(scope.name); }
  void Do(const command::EndScope& scope);

  const std::shared_ptr<RenderTexture>& camera() const;
  Temporaries::const_iterator FindTemporary(PropertyId name) const;
  std::shared_ptr<Texture> Resolve(const TargetId& id) const;
  std::shared_ptr<RenderTexture> ResolveTarget(const TargetId& id) const;
  RenderTexture& BindCurrentTarget();
  void Stretch(Texture& source, RenderTexture& destination, const MaterialState& material,
               int pass);

  std::shared_ptr<RenderTexture> camera_;
  // Null while the camera's target is current.
  std::shared_ptr<RenderTexture> target_;
  Temporaries temporaries_;
  std::vector<std::string> scopes_;
};

}  // namespace engine
