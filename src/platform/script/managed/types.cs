// The game's assembly, and what the host asks about its types and objects.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

namespace Tessary.Engine.Internal {
  static class Types {
    const BindingFlags AnyInstance =
        BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance;

    static Assembly game;

    public static void Load(byte[] assembly, byte[] symbols) {
      game = Assembly.Load(assembly, symbols.Length > 0 ? symbols : null);
    }

    public static string LibraryFingerprint() { return Border.Fingerprint; }

    public static bool IsInterpreted(Type type) { return type.Assembly == game; }

    public static Slot Find(string fullName) {
      return ToSlot(string.IsNullOrEmpty(fullName) ? null : Resolve(fullName));
    }

    public static Type Resolve(string fullName) {
      return (game != null ? game.GetType(fullName) : null) ??
             typeof(Types).Assembly.GetType(fullName) ?? typeof(object).Assembly.GetType(fullName);
    }

    public static Slot Of(object instance) { return ToSlot(instance.GetType()); }

    public static string FullName(Type type) { return type.FullName; }

    public static bool IsA(Type type, string baseName) {
      Type wanted = Resolve(baseName);
      return wanted != null && wanted.IsAssignableFrom(type);
    }

    // The first base that is not the game's own, or else the first such interface.
    public static string HostBase(Type type) {
      Type ancestor = type;
      while (ancestor != null && IsInterpreted(ancestor)) ancestor = ancestor.BaseType;
      if (ancestor == null || ancestor == typeof(object))
        ancestor = Array.Find(type.GetInterfaces(), candidate => !IsInterpreted(candidate));
      return ancestor != null ? ancestor.FullName : "";
    }

    public static object Allocate(Type type) {
      return FormatterServices.GetUninitializedObject(type);
    }

    public static void Construct(object instance) {
      Type type = instance.GetType();
      ConstructorInfo constructor = type.GetConstructor(AnyInstance, null, Type.EmptyTypes, null);
      if (constructor == null)
        throw new MissingMethodException(type.FullName + " has no constructor without parameters");
      constructor.Invoke(instance, BindingFlags.DoNotWrapExceptions, null, null, null);
    }

    public static bool AreEqual(object a, object b) { return Equals(a, b); }

    // Message, stack and full text. They can run game code, which must not start another round of this.
    public static List<string> Explain(Exception exception) {
      try {
        return new List<string> {
          exception.Message, WithoutBorder(exception.StackTrace), WithoutBorder(exception.ToString()),
        };
      } catch (Exception) {
        string name = exception.GetType().FullName;
        return new List<string> { name, "", name };
      }
    }

    static string WithoutBorder(string trace) {
      string[] lines = (trace ?? "").Split('\n');
      return string.Join("\n", Array.FindAll(lines, line => !line.Contains(typeof(Types).Namespace)));
    }

    static Slot ToSlot(Type type) {
      var slot = new Slot();
      if (type != null) slot.SetType(type);
      return slot;
    }
  }
}
