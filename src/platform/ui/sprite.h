// A widget that shows one picture of an atlas.
#pragma once

#include <string>

#include "platform/ui/atlas.h"
#include "platform/ui/widget.h"

namespace engine {

// A picture with a border is sliced: its corners keep their size.
class Sprite : public Widget {
  ENGINE_CLASS(Sprite, Widget)

 public:
  const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<Atlas> atlas);

  // A name that the atlas lacks is logged when it is first drawn, and shows nothing.
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name);

  // The part that shows, from the left; kept within 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 protected:
  void Paint(Painter& painter) override;

 private:
  void ForgetPicture();

  std::shared_ptr<Atlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
  bool lookedUp_ = false;
  std::optional<AtlasSprite> picture_;
};

}  // namespace engine
