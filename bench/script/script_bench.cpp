/*
 * Measures calls between C++ and C# game code running on Mono, and the speed of that game code
 * itself. Start compiles a few C# members into an entry class and loads them through a Main, and
 * TimeEntry times calls to them by name. Most results are ratios to the same work done with bare
 * Mono calls or in C++, while others compare two map sizes, count messages per frame or watch
 * memory. The scripts keep their state in static fields, so an entry that sets something up has to
 * be called before the one that is timed.
 */
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "bench/script/process_use.h"
#include "bench/support/bench.h"
#include "framework/game_web_socket.h"
#include "host/main.h"
#include "host/scripting/entry_call.h"
#include "map/a_star_road_seeker.h"
#include "map/map_data.h"
#include "platform/base/application.h"
#include "platform/scene/loop.h"
#include "sample/server/game_server.h"
#include "tests/support/csharp/compile_csharp.h"

using namespace engine;

namespace {

// A game with these members in its entry class, started by a Main that never takes the road.
Main& Start(std::string_view members) {
  // Doubled braces come out of fmt as single ones. The members go in as an argument, so their own
  // braces need no doubling.
  const test::Assembly game = test::CompileCSharp(
      fmt::format("namespace HotFix_Tessary {{ public class HotFix_Main {{ {} }} }}", members));
  SceneObject& object = SceneObject::Create("Main");
  // The object is inactive before it gets its Main, so the three calls below take the place of the
  // normal start. They depend on their order: the domain, then the assembly in it, then the notice
  // that it is loaded.
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  main.CreateDomain();
  main.appdomain->LoadAssembly(game.code);
  main.OnHotFixLoaded();
  return main;
}

template <class... Args>
double TimeEntry(Main& main, std::string_view method, const Args&... args) {
  // The arguments are handed over anew in each timed call, so the cost of converting them is part
  // of the figure.
  return bench::Time([&] { EntryCall(main.appdomain, method, args...); });
}

BENCH(EntryCalls) {
  Main& main = Start(R"(
      static int count;
      static void TamoLogin() { ++count; }
      static void recMsgHandler(byte[] bytes) { count += bytes.Length; }
      static object Self() { return new HotFix_Main(); })");
  // The object serves only to reach its class, in which the two methods are then found by name and
  // parameter count.
  const ScriptObject self = EntryCall(main.appdomain, "Self");
  MonoClass* entries = mono_object_get_class(static_cast<MonoObject*>(self.slot().reference));
  MonoMethod* plain = mono_class_get_method_from_name(entries, "TamoLogin", 0);
  MonoMethod* handler = mono_class_get_method_from_name(entries, "recMsgHandler", 1);
  MonoObject* exception = nullptr;

  // The method is looked up beforehand, so this baseline holds the invocation alone. The target is
  // null because the method is static.
  const double bare =
      bench::Time([&] { mono_runtime_invoke(plain, nullptr, nullptr, &exception); });
  bench::AtMost("entry call / the runtime's bare invoke", TimeEntry(main, "TamoLogin") / bare, 3);

  const Bytes message(32);
  const double bareWithBytes = bench::Time([&] {
    // Made inside the timed work, so that the baseline also pays for a new managed array and the
    // copying of 32 bytes in each call.
    MonoArray* array = mono_array_new(mono_domain_get(), mono_get_byte_class(), message.size());
    std::ranges::copy(message, mono_array_addr_with_size(array, 1, 0));
    void* arguments[] = {array};
    mono_runtime_invoke(handler, nullptr, arguments, &exception);
  });
  bench::AtMost("the same with a message",
                TimeEntry(main, "recMsgHandler", message) / bareWithBytes, 3);
}

// Receives the C# long as a pointer, which relies on both being 64 bits wide.
int BareLayer(const SceneObject* object) { return object->layer(); }

BENCH(BoundProperty) {
  Main& main = Start(R"(
      [System.Runtime.CompilerServices.MethodImpl(
          System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
      static extern int BareLayer(long address);
      static int sum;
      static void Bare(long address) { for (int i = 0; i < 10000; ++i) sum += BareLayer(address); }
      static void Bound(SceneObject target) { for (int i = 0; i < 10000; ++i) sum += target.layer; })");
  // Has to be registered under its full C# name before the script first calls it, or Mono cannot
  // resolve the method.
  mono_add_internal_call("HotFix_Tessary.HotFix_Main::BareLayer",
                         reinterpret_cast<const void*>(BareLayer));
  const SceneObject& object = main.object();
  const double bare = TimeEntry(main, "Bare", reinterpret_cast<std::int64_t>(&object));
  // Each entry reads the layer 10,000 times, so the cost of the one entry call around the loop
  // hardly shows in the ratio.
  bench::AtMost("bound property / bare internal call", TimeEntry(main, "Bound", object) / bare, 3);
}

// 300 x 300 cells: an open field, or one with a wall whose only gap is far from the straight way.
double SearchFromGameOverSearchFromHost(Main& main, bool wall) {
  constexpr int kSide = 300;
  auto nodes = std::make_shared<Map::RoadNodeDictionary>();
  std::map<std::string, Map::RoadNodePtr> byKey;
  for (int cell = 0; cell < kSide * kSide; ++cell) {
    const Map::CellKey key{cell / kSide, cell % kSide};
    // The wall is the column x = 150 from y = 0 to y = 190, between the start at x = 100 and the
    // goal at x = 200. Cell 45,130 becomes {150, 130} and is blocked; cell 45,200 becomes {150,
    // 200} and lies in the gap.
    const bool pass = !wall || key.x != 150 || key.y > 190;
    // Both collections hold the same node for a cell: the host's seeker takes one, the game's
    // SetUp the other.
    nodes->Add(key, byKey[key.ToString()] = std::make_shared<Map::RoadNode>(key, pass));
  }
  const Map::RoadNodePtr from = nodes->At({100, 140});
  const Map::RoadNodePtr to = nodes->At({200, 160});
  Map::AStarRoadSeeker seeker(nodes);
  // SetUp ends with a search of its own, so the compiling of the C# code is over before the timing
  // starts.
  EntryCall(main.appdomain, "SetUp", byKey, from, to);
  // Other work on the machine comes and goes, so the two searches are timed by turns, and each
  // keeps its best time.
  double host = INFINITY;
  double game = INFINITY;
  for (int turn = 0; turn < 3; ++turn) {
    host = std::min(host, bench::Time([&] {
                      Map::RoadPath path;
                      seeker.SeekPath(false, from, to, path);
                    }));
    game = std::min(game, TimeEntry(main, "Seek"));
  }
  return game / host;
}

BENCH(PathSearch) {
  Main& main = Start(R"(
      static Map.AStarRoadSeeker seeker;
      static Map.RoadNode from, to;
      static void SetUp(Dictionary<string, Map.RoadNode> nodes, Map.RoadNode a, Map.RoadNode b) {
        seeker = new Map.AStarRoadSeeker(nodes);
        from = a;
        to = b;
        Seek();
      }
      static void Seek() { List<Map.RoadNode> path; seeker.SeekPath(false, from, to, out path); })");
  bench::AtMost("search round a wall on 90,000 cells, C# / C++",
                SearchFromGameOverSearchFromHost(main, true), 1.5);
  bench::AtMost("straight search, C# / C++", SearchFromGameOverSearchFromHost(main, false), 1.5);
}

// 20 look-ups in the cells of a square map, each reading the cells from the map again.
double TimeCellLookUps(Main& main, int side) {
  Map::MapData map;
  for (int cell = 0; cell < side * side; ++cell) {
    Map::GridData data(Map::CellKey{cell % side, cell / side});
    data.Land = cell % 6;
    map.GridDataDictionary.Add(data.cell(), data);
  }
  std::vector<std::string> keys;
  // Spreads the keys along a diagonal whatever the size: for i = 3 the cell is {30, 196} at side
  // 200 and {3, 16} at side 20.
  for (int i = 0; i < 20; ++i) keys.push_back(Map::CellKey{i * side / 20, side - 1 - i}.ToString());
  EntryCall(main.appdomain, "Open", map.ToMapSaveData().ToFileText(), keys);
  // Open has already parsed the file and done one round of look-ups, so neither parsing nor
  // compiling is timed.
  return TimeEntry(main, "LookUp");
}

BENCH(MapCells) {
  Main& main = Start(R"(
      static Map.MapData map;
      static List<string> keys;
      static int lands;
      static void Open(string file, List<string> cells) {
        map = Map.MapData.AnalysisMapData(file);
        keys = cells;
        LookUp();
      }
      static void LookUp() { foreach (string key in keys) lands += map.GridDataDictionary[key].Land; })");
  // The large map has 100 times the cells, so a look-up that copied them all would go far beyond
  // 3.
  bench::AtMost("20 look-ups in a map's cells from C#, 40,000 cells / 400",
                TimeCellLookUps(main, 200) / TimeCellLookUps(main, 20), 3);
}

BENCH(MessageStream) {
  constexpr int kMessages = 20'000;
  Main& main = Start(R"(
      static int received;
      static void recMsgHandler(byte[] bytes) { ++received; }
      static int Received() { return received; })");
  sample::GameServer server;
  server.SetWebSocketSession([](sample::WebSocketPeer& client) {
    for (int i = 0; i < kMessages; ++i) client.Send("a small message");
    // Keeps the session from ending right after the last message, while the client may still be
    // reading.
    client.Receive();
  });
  main.initWebSocket(
      server.WebSocketUrl(), [] {}, Application::Quit);

  int frames = 0;
  for (; EntryCall(main.appdomain, "Received").As<int>() < kMessages; ++frames) {
    // Quit is passed to initWebSocket as a callback, so a failed connection ends this loop, which
    // would otherwise wait for messages for ever.
    if (Application::quitRequested()) throw Error("the client did not connect");
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    Loop::RunFrame();
  }
  // The target of 100 means that all 20,000 messages are in after 200 frames at most.
  bench::AtLeast("messages that reach the game in a frame", 1.0 * kMessages / frames, 100);
}

BENCH(ObjectsLeaveMemoryFlat) {
  Main& main = Start(R"(static void Churn(SceneObject host) {
        for (int i = 0; i < 500000; ++i) {
          GC.KeepAlive(host.transform);
          GC.KeepAlive(LayerMask.Of(3));
        }
      })");
  // The first millions bring the collector's heap to its working size.
  for (int i = 0; i < 3; ++i) EntryCall(main.appdomain, "Churn", main.object());
  const double before = ResidentMegabytes();
  // One Churn makes 500,000 rounds of two calls, a million in all, so this is also the number of
  // Churn calls and the divisor below.
  constexpr int kMillions = 10;
  for (int i = 0; i < kMillions; ++i) EntryCall(main.appdomain, "Churn", main.object());
  bench::AtMost("MB of growth per million calls that return objects, half of them new",
                (ResidentMegabytes() - before) / kMillions, 1);
}

}  // namespace
