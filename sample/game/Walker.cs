// The player's figure: a scene component written in C#. The host calls its events by name.
using System;
using System.Collections.Generic;
using System.Linq;
using Map;
using Tessary.Engine;

namespace HotFix_Tessary {
  public sealed class Walker : SceneComponent {
    const float UnitsPerSecond = 2.4f;
    const float CameraLagSeconds = 0.4f;

    public event Action<RoadNode> Arrived;
    // The cell that the figure stands on, or is about to reach.
    public RoadNode Node { get; private set; }

    World world;
    Camera camera;
    LineRenderer trail;
    Queue<RoadNode> ahead;

    // AddComponent runs no constructor and no field initialiser.
    void OnCreate() {
      ahead = new Queue<RoadNode>();
      trail = sceneObject.Require("trail").GetComponent<LineRenderer>();
    }

    public void Enter(World level, RoadNode start, Camera view) {
      world = level;
      camera = view;
      Node = start;
      transform.position = world.PositionOf(start);
      MoveCamera(1);
    }

    public void Follow(List<RoadNode> path) { ahead = new Queue<RoadNode>(path); }

    void OnUpdate() {
      if (ahead.Count > 0) Step();
      MoveCamera(Math.Min(1, Clock.deltaTime / CameraLagSeconds));
      // The fog, the vignette and the map's lights centre on this point.
      Vec3 pixel = camera.WorldToScreen(transform.position);
      Main.instance.PlayerPos = new Vec2(pixel.x / camera.pixelWidth, pixel.y / camera.pixelHeight);
    }

    void Step() {
      Node = ahead.Peek();
      Vec3 way = world.PositionOf(Node) - transform.position;
      float stride = UnitsPerSecond * world.TerrainOf(Node).speed / 100 * Clock.deltaTime;
      bool reached = way.XY.Length <= stride;
      transform.position += reached ? way : way * (stride / way.XY.Length);
      if (reached) ahead.Dequeue();
      trail.points = new[] { transform.position }.Concat(ahead.Select(world.PositionOf)).ToList();
      if (ahead.Count == 0) Arrived?.Invoke(Node);
    }

    void MoveCamera(float share) {
      Vec3 eye = camera.transform.position;
      camera.transform.position = new Vec3(Vec2.Lerp(eye.XY, transform.position.XY, share), eye.z);
    }
  }
}
