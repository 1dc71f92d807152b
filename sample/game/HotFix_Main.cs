// The sample game's entry calls: the host finds these methods by name. Each is optional.
using System.Collections;
using QuillFramework;
using Tessary.Engine;

namespace HotFix_Tessary {
  public static class HotFix_Main {
    // The build makes several editions, so that the patch has something to replace.
#if PATCHED
    const string Edition = "patched";
#elif DEVELOPMENT
    const string Edition = "development";
#else
    const string Edition = "packed";
#endif

    static ServerLink server;

    public static void init(SceneObject host) {
      Log.Info($"Sample game: {Edition} assembly, resources {HotLoadManager.LocalVersion.version}");
      Main.instance.DoCoroutine(Start(host));
    }

    public static void recMsgHandler(byte[] bytes) { server?.Receive(bytes); }

    // For the host's reports of a failed connection.
    public static int GetUid() { return 1; }
    public static string GetToken() { return DataManager.cloudToken; }

    static IEnumerator Start(SceneObject host) {
      Main main = Main.instance;
      // A new login calls init again in a fresh domain, with the earlier game still in the scene.
      Scene.Find("World")?.DestroyNow();
      host.Find("Hud")?.DestroyNow();

      var world = new World(101);
      var hud = new Hud(host, world);
      server = ServerLink.Open(world.Root, hud);
      world.Walker.Arrived += server.ReportPosition;

      main.OpenDoor();
      yield return Wait.Seconds(1.2f);
      main.RemovePrepareGo();
      world.WalkToTreasure();
    }
  }
}
