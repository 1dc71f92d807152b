// One level: a map from the map editor, furnished as the terrain table says, and the paths over it.
using System;
using System.Collections.Generic;
using System.Linq;
using HotFix_Tessary.models.vo;
using Map;
using Tessary.Engine;

namespace HotFix_Tessary {
  public sealed class World {
    const float PixelsPerUnit = 100;
    // Kinds of fixed point. Their extra text names the template that stands there.
    const int Portal = 5, Treasure = 10;

    public readonly SceneObject Root;
    public readonly Walker Walker;

    readonly Dictionary<int, Terrain> terrains = Tables.Read<Terrain>().ToDictionary(row => row.id);
    readonly Dictionary<string, RoadNode> nodes = new Dictionary<string, RoadNode>();
    readonly Dictionary<string, GridData> cells;
    readonly AStarRoadSeeker seeker;
    readonly Vec2 cellSize;
    readonly Camera camera;

    public World(int level) {
      MapData map = MapData.AnalysisMapData(Tables.ReadText(level + ".json"));
      cells = map.GridDataDictionary;
      cellSize = new Vec2(map.GridWidth, map.GridHeight) / PixelsPerUnit;
      Root = Main.instance.CreateGO("game/world", null, Vec3.Zero);
      Root.name = "World";
      foreach (var cell in cells) AddCell(cell.Key, cell.Value);
      seeker = new AStarRoadSeeker(nodes);

      // The effects know the map's camera by its name. The base camera leaves the map to it.
      camera = Root.Require("obj_mapCamera").GetComponent<Camera>();
      Main.instance.baseCamera.GetComponent<Camera>().layers = new LayerMask();
      Main.instance.AddCamera(camera);

      CommonObjectPool.CreatePool("game/walker", null, Vec3.Zero, 1);
      SceneObject figure = CommonObjectPool.Get("game/walker", Root.transform, Vec3.Zero, true);
      Walker = figure.AddComponent<Walker>();
      Walker.Enter(this, FixedPoint(Portal), camera);
    }

    public void WalkToTreasure() { WalkTo(FixedPoint(Treasure)); }

    public void WalkToPixel(Vec2 pixel) {
      Vec3 point = camera.ScreenToWorld(new Vec3(pixel, 0));
      float across = point.x / cellSize.x, up = point.y / cellSize.y;
      RoadNode target;
      if (nodes.TryGetValue(Key((int)Math.Round(up + across), (int)Math.Round(up - across)), out target))
        WalkTo(target);
    }

    // What stands further up is further away, and so is drawn behind.
    public Vec3 PositionOf(RoadNode node) {
      float y = (node.Cx + node.Cy) * cellSize.y / 2;
      return new Vec3((node.Cx - node.Cy) * cellSize.x / 2, y, y);
    }

    public Terrain TerrainOf(RoadNode node) { return terrains[cells[Key(node.Cx, node.Cy)].Land]; }

    void WalkTo(RoadNode target) {
      // Even when the target is out of reach there is a path, to the nearest cell.
      List<RoadNode> path;
      seeker.SeekPath(false, Walker.Node, target, out path);
      Walker.Follow(path);
    }

    void AddCell(string key, GridData cell) {
      Terrain terrain = terrains[cell.Land];
      bool taken = cell.Touch != 0 && cell.Touch != Portal;
      var node = new RoadNode { Cx = cell.WordPosX, Cy = cell.WordPosY, Pass = terrain.walkable == 1 && !taken };
      nodes.Add(key, node);
      foreach (string prop in new[] { terrain.prop, cell.Extra })
        if (prop != "") Main.instance.CreateGO(prop, Root.transform, PositionOf(node));
    }

    RoadNode FixedPoint(int kind) { return nodes[cells.First(cell => cell.Value.Touch == kind).Key]; }

    static string Key(int x, int y) { return FormattableString.Invariant($"{x}_{y}"); }
  }
}
