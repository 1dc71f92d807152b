/*
 * Keeps inactive cell items in one queue per key and hands them out again. GetPoolItem takes from
 * the front and RemovePoolItem parks at the back, so an item in use is in no queue.
 */
#include "map_editor/item_pools.h"

#include "platform/base/log.h"

namespace Map {

void ItemPools::CreatePool(const std::string& key, const SceneObject& original, SceneObject& parent,
                           int num) {
  auto& pool = PoolDic[key];
  for (int i = 0; i < num; ++i)
    pool.push_back(original.Instantiate(&parent, [](SceneObject& copy) { copy.SetActive(false); }));
}

SceneObject& ItemPools::GetPoolItem(const std::string& key, const SceneObject& original,
                                    SceneObject& parent, Vec3 position) {
  auto& pool = PoolDic[key];
  // A new copy gets neither `parent` nor `position`; both are left to the caller.
  if (pool.empty()) return original.Instantiate();
  const Handle<SceneObject> item = pool.front();
  pool.pop_front();
  // The handle is empty when the parked object has been destroyed meanwhile. Its entry is already
  // off the queue.
  if (!item) {
    engine::LogError("对象池错误");
    return original.Instantiate();
  }
  item->SetParent(&parent, engine::KeepPose::Local);
  item->transform().SetLocalPosition(position);
  item->transform().SetLocalScale(Vec3(1));
  item->SetActive(true);
  return *item;
}

void ItemPools::RemovePoolItem(const std::string& key, SceneObject& item, SceneObject& parent) {
  item.SetActive(false);
  item.SetParent(&parent, engine::KeepPose::Local);
  PoolDic[key].push_back(item);
}

}  // namespace Map
