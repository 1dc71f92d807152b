/*
 * Holds the live resources in a list, with an index from each name to its place in that list.
 * Lookup and removal go through the index, while the log walks the list.
 */
#include "framework/resources/res_mgr.h"

#include "platform/base/application.h"
#include "platform/base/log.h"

namespace QuillFramework {

std::string ResMgr::LocalPath() { return engine::Application::persistentFolder + "/ABResources/"; }

std::shared_ptr<Res> ResMgr::Find(const std::string& key) const {
  const auto found = _byKey.find(key);
  return found == _byKey.end() ? nullptr : *found->second;
}

void ResMgr::Add(std::shared_ptr<Res> res) {
  const auto added = _loadedResList.insert(_loadedResList.end(), std::move(res));
  _byKey.emplace((*added)->Name(), added);
}

void ResMgr::Remove(const Res& res) {
  const auto found = _byKey.find(res.Name());
  // An unknown name, or the same name held by a different object, leaves the registry untouched.
  if (found == _byKey.end() || found->second->get() != &res) return;
  // This may drop the last reference to `res`, so the index entry is erased by iterator and its
  // name is not read again.
  _loadedResList.erase(found->second);
  _byKey.erase(found);
}

void ResMgr::DebugLog() const {
  engine::Log("begin");
  for (const std::shared_ptr<Res>& entry : _loadedResList) {
    const Res& res = *entry;
    engine::Log("Name:{} Type:{} RefCount:{} State:{}", res.Name(), FullTypeName(typeid(res)),
                res.RefCount(), engine::EnumName(res.State()));
  }
  engine::Log("end");
}

}  // namespace QuillFramework
