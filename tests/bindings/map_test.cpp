/*
 * Checks that map classes implemented by the host behave for a script as if they were its own: the
 * path seeker reads the game's dictionary and returns the game's nodes, and a map's cells appear
 * as one ordinary dictionary. Nodes are compared by identity and printed by key, so a copy handed
 * back in place of the original would make the lookup fail. The tests also fix what may be done
 * off the main thread.
 */
#include "tests/support/scripting/script_test.h"

#include "tests/support/csharp/compile_csharp.h"

namespace {

using MapBindings = test::ScriptTest;

TEST_F(MapBindings, TheSeekerFollowsTheGamesDictionaryAndGivesItsOwnNodesBack) {
  // One seeker is made before the dictionary has any entries and is used throughout, so each
  // search has to notice nodes added, replaced, removed or blocked since the last.
  Load(R"(
      static Dictionary<string, Map.RoadNode> nodes = new Dictionary<string, Map.RoadNode>();
      static Map.AStarRoadSeeker seeker = new Map.AStarRoadSeeker(nodes);
      static void Put(int x, int y) { nodes[x + "_" + y] = new Map.RoadNode { Cx = x, Cy = y, Pass = true }; }
      static void Seek() {
        Collect();
        List<Map.RoadNode> path;
        var result = seeker.SeekPath(false, nodes["0_0"], nodes["2_0"], out path);
        Note(result + ":" + string.Join(">", path.Select(node => nodes.Single(entry => entry.Value == node).Key)));
      }
      static void Run() {
        for (int x = 0; x < 3; ++x) Put(x, 0);
        Seek();
        nodes["1_0"].Pass = false;
        Seek();
        Put(1, -1);
        Seek();
        nodes.Remove("1_-1");
        Seek();
        Put(1, 0);
        var worker = new Thread(Seek);
        worker.Start();
        worker.Join();
        Note(nodes["2_0"].G + " " + (nodes["2_0"].Parent == nodes["1_0"]));
      })");
  Call("Run");
  // Blocking 1_0 cuts the row, leaving only the start in the path. Adding 1_-1 opens a diagonal
  // way round, and removing it closes that again. The last search runs on a worker thread, so
  // seeking is not tied to the main one. G is 20 for two straight steps of 10, and G and Parent
  // are readable on the game's own nodes.
  EXPECT_EQ(notes(),
            "Reachable:0_0>1_0>2_0 Unreachable:0_0 Reachable:0_0>1_-1>2_0 Unreachable:0_0 "
            "Reachable:0_0>1_0>2_0 20 True");
}

TEST_F(MapBindings, APathHoldsTheGamesOwnNodesWhereverTheyStand) {
  Load(R"(
      static Dictionary<string, Map.RoadNode> nodes = new Dictionary<string, Map.RoadNode>();
      static Map.AStarRoadSeeker seeker = new Map.AStarRoadSeeker(nodes);
      static Map.RoadNode Node(int x, int y) { return new Map.RoadNode { Cx = x, Cy = y, Pass = true }; }
      static string Seek(Map.RoadNode from, Map.RoadNode to) {
        List<Map.RoadNode> path;
        seeker.SeekPath(false, from, to, out path);
        return string.Join(">", path.Select(node => node == from && !nodes.ContainsValue(from)
            ? "from" : nodes.Single(entry => entry.Value == node).Key));
      }
      static void Run() {
        for (int x = 0; x < 4; ++x) nodes[x + "_0"] = Node(x, 0);
        Note(Seek(nodes["0_0"], nodes["3_0"]));
        // A start from outside the dictionary, and a node that has moved to another one's cell since
        // the search last read the dictionary.
        Note(Seek(Node(0, 0), nodes["3_0"]));
        nodes["1_0"].Cx = 2;
        Note(Seek(nodes["0_0"], nodes["3_0"]));
      })");
  Call("Run");
  // A start from outside the dictionary appears in the path as itself, not as the entry 0_0 for
  // the same cell. Setting Cx to 2 on 1_0 changes nothing, since the entry's key still places it
  // in the row.
  EXPECT_EQ(notes(), "0_0>1_0>2_0>3_0 from>1_0>2_0>3_0 0_0>1_0>2_0>3_0");
}

TEST_F(MapBindings, OnlyAKeyWrittenAsTheCellsTextNamesTheCell) {
  // "01_0", " 1_0" and "+1_0" all parse to column 1, row 0, but none is the text "1_0". The middle
  // cell therefore stays empty and the path holds only its start.
  Load(R"(
      static void Run() {
        var nodes = new Dictionary<string, Map.RoadNode>();
        foreach (var key in new[] {"0_0", "01_0", " 1_0", "+1_0", "2_0"}) {
          var cell = key.Trim().Split('_');
          nodes[key] = new Map.RoadNode { Cx = int.Parse(cell[0]), Cy = int.Parse(cell[1]), Pass = true };
        }
        List<Map.RoadNode> path;
        Note(new Map.AStarRoadSeeker(nodes).SeekPath(false, nodes["0_0"], nodes["2_0"], out path) + " " + path.Count);
      })");
  Call("Run");
  EXPECT_EQ(notes(), "Unreachable 1");
}

TEST_F(MapBindings, AMapsCellsAreOneDictionaryInTheOrderOfItsFile) {
  // The order is that of the file, not sorted. Add must come before Remove: a .NET Dictionary
  // reuses a freed slot, so the other way round 7_7 would be listed first instead of last.
  Load(R"(
      static string Keys(Dictionary<string, Map.GridData> cells) { return string.Join(",", cells.Keys); }
      static void Run() {
        var map = Map.MapData.AnalysisMapData(
            "{\"GridDataList\":[\"____10_0\",\"5____2_0\",\"____-1_5\",\"____1_0\"]}");
        Note(Keys(map.GridDataDictionary));
        Note(ReferenceEquals(map.GridDataDictionary, map.GridDataDictionary));
        map.GridDataDictionary["2_0"].Land = 3;
        map.GridDataDictionary.Add("7_7", new Map.GridData("____7_7"));
        map.GridDataDictionary.Remove("10_0");
        Collect();
        Note(Keys(map.GridDataDictionary) + " " + map.GridDataDictionary["2_0"]);
        var other = new Dictionary<string, Map.GridData>();
        map.GridDataDictionary = other;
        Note(ReferenceEquals(map.GridDataDictionary, other));
      })");
  Call("Run");
  // Setting Land fills the second underscore-separated field, turning "5____2_0" into "5_3___2_0".
  // That edit outlives a collection, because each read of the property gives the same dictionary.
  EXPECT_EQ(notes(), "10_0,2_0,-1_5,1_0 True 2_0,-1_5,1_0,7_7 5_3___2_0 True");
}

TEST_F(MapBindings, GameCodeCannotTakeTheCellsAndAReadOffTheMainThreadNamesTheProperty) {
  // TakeCells must be refused when the script is compiled, not when it runs.
  EXPECT_TRUE(test::Contains(
      test::ErrorOf([] {
        test::CompileCSharp("class G { int N(Map.MapData m) { return m.TakeCells().Count; } }");
      }),
      "inaccessible due to its protection level"));
  // The worker is the first to read the property. The 300 then counted on the main thread shows
  // that the refused read left the cells in place.
  Load(R"(
      static void Run() {
        var cells = Enumerable.Range(0, 300).Select(x => "\"____" + x + "_0\"");
        var map = Map.MapData.AnalysisMapData("{\"GridDataList\":[" + string.Join(",", cells) + "]}");
        var worker = new Thread(() => Note(Try(() => Note(map.GridDataDictionary.Count))));
        worker.Start();
        worker.Join();
        Note(map.GridDataDictionary.Count);
      })");
  Call("Run");
  EXPECT_EQ(notes(),
            "HostException: MapData.GridDataDictionary can only be used on the main thread 300");
}

}  // namespace
