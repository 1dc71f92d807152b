#include "host/common_object_pool.h"

#include <algorithm>

#include "host/main.h"
#include "platform/base/log.h"

using namespace engine;

namespace {

constexpr std::size_t kMostKept = 60;

CommonObjectPool::Queue* FindQueue(const std::string& key) {
  const auto found = CommonObjectPool::PoolDic.find(key);
  return found == CommonObjectPool::PoolDic.end() ? nullptr : &found->second;
}

// Null when someone has destroyed the object while it was parked.
SceneObject* TakeOldest(CommonObjectPool::Queue& queue) {
  SceneObject* oldest = queue.front().get();
  queue.pop_front();
  return oldest;
}

SceneObject& CreateAt(const std::string& key, Transform* parent, Vec3 localPosition) {
  const Vec3 inWorld = parent ? parent->ToWorld(localPosition) : localPosition;
  return Main::instance->CreateGO(key, parent, inWorld);
}

}  // namespace

void CommonObjectPool::CreatePool(const std::string& key, Transform*, Vec3 pos, int num) {
  PoolDic.try_emplace(key);
  for (int i = 0; i < num; ++i) Remove(key, &CreateAt(key, &*Main::instance->ObjectPool, pos));
}

SceneObject& CommonObjectPool::Get(const std::string& key, Transform* parent, Vec3 pos,
                                   bool active) {
  Queue* queue = FindQueue(key);
  SceneObject* object = nullptr;
  if (queue && !queue->empty()) {
    object = TakeOldest(*queue);
    if (object) {
      object->SetParent(parent ? &parent->object() : nullptr);
    } else {
      LogError("对象池错误");
      object = &CreateAt(key, parent, pos);
    }
    Log("对象池取1：{}", key);
  } else {
    Log("对象池取2：{}", key);
    object = &CreateAt(key, parent, pos);
  }
  object->transform().SetLocalPosition(pos);
  object->SetActive(active);
  return *object;
}

void CommonObjectPool::Remove(const std::string& key, SceneObject* obj) {
  if (!obj || !obj->alive()) return;
  SceneObject& pool = Main::instance->ObjectPool->object();
  Queue& queue = PoolDic[key];
  // Queued twice, one object would be handed to two callers.
  const bool looksParked = obj->parent() == &pool && !obj->activeItself();
  if (looksParked && std::find(queue.begin(), queue.end(), obj) != queue.end()) return;
  obj->SetParent(&pool);
  queue.push_back(obj);
  obj->SetActive(false);
}

void CommonObjectPool::ClearPool(const std::string& key) {
  Queue* queue = FindQueue(key);
  while (queue && !queue->empty()) Main::instance->DestroyGO(TakeOldest(*queue));
}

void CommonObjectPool::TimeClearPool(const std::string& key) {
  Queue* queue = FindQueue(key);
  if (!queue || queue->size() <= kMostKept) return;
  Main::instance->DestroyGO(TakeOldest(*queue));
  LogError("对象池里删一个、还剩{}", queue->size());
}

void CommonObjectPool::ClearAllPool() {
  for (const auto& [key, queue] : PoolDic) ClearPool(key);
  Main::instance->ReleaseResLoader();
}
