// The connection to the game server. The local server answers every message with the same one.
using System.Collections;
using Map;
using Tessary.Engine;

namespace HotFix_Tessary {
  public sealed class ServerLink : SceneComponent {
    const float HeartbeatSeconds = 5;

    Hud hud;

    public static ServerLink Open(SceneObject owner, Hud hud) {
      var link = owner.AddComponent<ServerLink>();
      link.hud = hud;
      link.StartTask(link.StayConnected());
      return link;
    }

    public void ReportPosition(RoadNode node) { Send($"到达 {node.Cx}, {node.Cy}"); }

    public void Receive(byte[] bytes) {
      string text = Messages.Decode<Remark>(bytes).Text;
      if (text == "") return;
      Log.Info("Sample game: the server says " + text);
      hud.Show("server", "服务器：" + text);
    }

    // The host sets netCutTime back whenever something arrives; counting it down is the game's job.
    IEnumerator StayConnected() {
      GameWebSocket socket = Main.instance.gameWebSocket;
      while (true) {
        socket.netCutTime -= HeartbeatSeconds;
        if (socket.isConnect && socket.netCutTime > 0) Send("");
        else Connect();
        yield return Wait.Seconds(HeartbeatSeconds);
      }
    }

    void Connect() {
      hud.Show("server", "正在连接…");
      string scheme = DataManager.protocolShort == "https" ? "wss" : "ws";
      Main.instance.initWebSocket($"{scheme}://{DataManager.domainName}/ws", () => Send("你好"),
                                  () => hud.Show("server", "连接失败，稍后重试"));
    }

    static void Send(string text) {
      if (Main.instance.gameWebSocket.isConnect)
        Main.instance.sendMsg(Messages.Encode(new Remark { Text = text }));
    }
  }

  // message Remark { string text = 1; }
  public sealed class Remark : IMessage {
    const uint TextTag = 1 << 3 | 2;

    public string Text = "";

    public int CalculateSize() { return MessageWriter.SizeOfInt64(TextTag) + MessageWriter.SizeOfString(Text); }

    public void WriteTo(MessageWriter output) {
      output.WriteTag(TextTag);
      output.WriteString(Text);
    }

    public void MergeFrom(MessageReader input) {
      for (uint tag; (tag = input.ReadTag()) != 0;) {
        if (tag == TextTag) Text = input.ReadString();
        else input.SkipField();
      }
    }
  }
}
