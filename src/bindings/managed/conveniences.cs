// What is easier to say in C# than to bind. The generated classes are all partial.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;

namespace Tessary.Engine {
  public partial class EngineObject {
    // False for null, and once the object has been destroyed.
    public static implicit operator bool(EngineObject target) { return IsAlive(target); }
  }

  public partial class SceneObject {
    // Unlike GetComponent, these also find the classes derived from a class of the game.
    public List<T> GetComponents<T>() { return components.OfType<T>().ToList(); }

    public List<T> GetComponentsInTree<T>(Inactive inactive = Inactive.Skip) {
      return ComponentsInTree(inactive).OfType<T>().ToList();
    }

    public T GetComponentInTree<T>(Inactive inactive = Inactive.Skip) {
      return ComponentsInTree(inactive).OfType<T>().FirstOrDefault();
    }
  }

  public partial class SceneComponent {
    public T GetComponent<T>() { return sceneObject.GetComponent<T>(); }
  }

  public partial class HostTask : IEnumerator {
    object IEnumerator.Current { get { return null; } }
    void IEnumerator.Reset() { throw new NotSupportedException("a frame task runs once"); }
  }

  public static partial class Log {
    public static void Info(object value) { Info(Convert.ToString(value)); }
    public static void Warning(object value) { Warning(Convert.ToString(value)); }
    public static void Error(object value) { Error(Convert.ToString(value)); }
  }

  public static partial class Messages {
    public static T Decode<T>(byte[] bytes) where T : IMessage, new() {
      var message = new T();
      Merge(message, bytes);
      return message;
    }
  }

  // The items of a message's repeated field.
  public sealed class RepeatedField<T> : List<T> {}
}
