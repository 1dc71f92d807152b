// Parks objects made from templates, so that the game can reuse them. A key is a template's path.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/scene/scene_object.h"

class CommonObjectPool {
 public:
  CommonObjectPool() = delete;

  // Oldest first. Parked objects are inactive children of Main's `ObjectPool`.
  using Queue = std::deque<engine::Handle<engine::SceneObject>>;
  static inline std::map<std::string, Queue> PoolDic;

  // Parks `num` new objects. `parent` is not used.
  static void CreatePool(const std::string& key, engine::Transform* parent, engine::Vec3 pos,
                         int num);

  // The oldest parked object or a new one, at the local position `pos`. It is the caller's until
  // it is given back with Remove.
  static engine::SceneObject& Get(const std::string& key, engine::Transform* parent,
                                  engine::Vec3 pos, bool active);
  // Does nothing for an object that is null, destroyed or parked already.
  static void Remove(const std::string& key, engine::SceneObject* obj);

  static void ClearPool(const std::string& key);
  // Destroys the oldest object of a pool that holds more than 60.
  static void TimeClearPool(const std::string& key);
  // Also releases all that Main has loaded.
  static void ClearAllPool();
};
