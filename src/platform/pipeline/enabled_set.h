// The enabled components of one class, in the order in which they were enabled. The pipeline finds
// its cameras, renderers, lights and volumes here instead of searching the scene for each camera.
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "platform/pipeline/layer_mask.h"

namespace engine {

template <class T>
class EnabledSet {
 public:
  static void Add(T& component) {
    EnabledSet& set = Instance();
    if (set.places_.contains(&component)) return;
    set.places_[&component] = set.members_.insert(set.members_.end(), &component);
  }

  static void Remove(T& component) {
    EnabledSet& set = Instance();
    if (const auto place = set.places_.extract(&component)) set.members_.erase(place.mapped());
  }

  static std::vector<T*> OnLayers(LayerMask layers) {
    std::vector<T*> found;
    for (T* member : Instance().members_) {
      if (layers.Contains(member->object().layer())) found.push_back(member);
    }
    return found;
  }

 private:
  static EnabledSet& Instance() {
    // Never destroyed: components may still be disabled while the process ends.
    static EnabledSet& set = *new EnabledSet;
    return set;
  }

  std::list<T*> members_;
  std::unordered_map<const T*, typename std::list<T*>::iterator> places_;
};

}  // namespace engine
