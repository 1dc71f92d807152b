// Parked copies of the cell items, so that painting does not have to make objects.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "map_editor/engine_names.h"

namespace Map {

class ItemPools {
 public:
  // Parks `num` new copies below `parent`.
  void CreatePool(const std::string& key, const SceneObject& original, SceneObject& parent,
                  int num);
  // The item that has been parked longest, made active below `parent`. When there is none, a new
  // copy of `original` without a parent.
  SceneObject& GetPoolItem(const std::string& key, const SceneObject& original, SceneObject& parent,
                           Vec3 position);
  void RemovePoolItem(const std::string& key, SceneObject& item, SceneObject& parent);

 private:
  std::map<std::string, std::deque<Handle<SceneObject>>> PoolDic;
};

}  // namespace Map
