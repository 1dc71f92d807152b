// The data-model generator: packs config tables into one C# source file of the game's project.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/ui/label.h"
#include "tools/table_model/data_model_source_file.h"

namespace tables {

class JMMain : public engine::SceneComponent {
  ENGINE_CLASS(JMMain, engine::SceneComponent)

 public:
  engine::Handle<engine::Label> ok;
  engine::Handle<engine::SceneObject> jmBtn;
  std::vector<JMVO> jmVOList;  // The files to pack, in order.

  // Packs one file each frame, writes the source file, and says on `ok` how it went.
  void loadStart() { loadRun(); }

  static std::string GZipCompressString(std::string_view rawString);
  static std::string GZipDecompressString(std::string_view zippedString);
  static std::string GetStringByString(std::string_view Value);
  static engine::Bytes Compress(engine::ByteView rawData);
  static engine::Bytes Decompress(engine::ByteView zippedData);

 protected:
  void OnStart() override;

 private:
  void jmBtnHandler();
  void loadRun();
  engine::FrameTask loadWithStreamReader(JMVO jmVO);
  void loadCompleteHandler();
  void Say(std::string text);
  void Fail(const std::exception& error);

  std::map<std::string, std::string> xmlDic;  // The packed texts by name.
  size_t index = 0;                           // The next file to pack.
};

}  // namespace tables
