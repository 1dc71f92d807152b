// A game as its publisher has it: an application package, and a server with patches for it.
#pragma once

#include <map>
#include <string>

#include "host/update/release.h"
#include "sample/server/game_server.h"

namespace test {

// Contents by path.
using Files = std::map<std::string, std::string>;

class PublishedGame {
 public:
  // Version 1.0.0, with the host's screens as its only files.
  PublishedGame();

  // Writes the application package with these files added.
  void Pack(const Files& files = {});
  // Publishes the next version with these files changed, and returns the path of its archive.
  std::string Patch(const Files& files);

  Release release;  // The newest version.
  const std::string packagePath;
  const std::string patchFolder;
  sample::GameServer server;

 private:
  int patchCount_ = 0;
};

// Bytes that do not compress; another seed gives others.
std::string Noise(std::size_t size, unsigned seed = 1);

void WriteZip(const std::string& path, const Files& entries);

}  // namespace test
