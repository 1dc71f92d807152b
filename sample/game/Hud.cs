// The screen over the map: a status line, clicks on the ground, and the switches of the effects.
using System;
using Tessary.Engine;

namespace HotFix_Tessary {
  public sealed class Hud {
    readonly SceneObject root;

    public Hud(SceneObject host, World world) {
      Main main = Main.instance;
      root = main.CreateGO("game/hud", host.transform, Vec3.Zero);
      root.name = "Hud";
      root.Require("ground").GetComponent<PointerListener>().onClick =
          ground => world.WalkToPixel(Input.pointerPosition);
      world.Walker.Arrived += node => Show("place", $"{world.TerrainOf(node).name} {node.Cx}, {node.Cy}");

      VolumeProfile weather = world.Root.GetComponent<Volume>().profile;
      Switch("night", on => weather.Find<MapAddLightsVolume>().active = weather.Find<LightEffectVolume>().active = on);
      Switch("fog", on => weather.Find<FogVolume>().Enable.value = on);
      Switch("rain", on => weather.Find<RainScreenVolume>().Enable.value = on);
      Switch("glitch", on => main.SetScreenEffectConfiguration(on, "GlitchRenderFeature"));
    }

    public void Show(string line, string text) {
      root.Require("status/" + line).GetComponent<Label>().text = text;
    }

    void Switch(string name, Action<bool> apply) {
      var toggle = root.Require("switches/" + name).GetComponent<Toggle>();
      toggle.onChange += () => apply(toggle.value);
      apply(toggle.value);
    }
  }
}
