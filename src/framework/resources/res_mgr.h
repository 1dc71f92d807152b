// The registry of the live resources, through which loaders that ask for one key share one Res.
#pragma once

#include <list>
#include <unordered_map>

#include "framework/resources/res.h"
#include "framework/singleton.h"

namespace QuillFramework {

class ResMgr : public Singleton<ResMgr> {
 public:
  using ResList = std::list<std::shared_ptr<Res>>;

  // The folder that the first-run copy and the patches fill, with a slash at the end.
  static std::string LocalPath();

  // In the order of creation.
  const ResList& LoadedResList() const { return _loadedResList; }

  std::shared_ptr<Res> Find(const std::string& key) const;
  void Add(std::shared_ptr<Res> res);
  void Remove(const Res& res);

  void DebugLog() const;

 private:
  friend class Singleton<ResMgr>;
  ResMgr() = default;

  ResList _loadedResList;
  std::unordered_map<std::string, ResList::iterator> _byKey;
};

}  // namespace QuillFramework
