// Which callbacks may be handed to the host. A shape is a callback's signature as text, such as
// "(int, Vec3)" or "(interpreted) -> bool"; a convertor makes one of the host's delegate types
// from callbacks of one shape.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace Tessary.Engine.Internal {
  static class Callbacks {
    sealed class Signature {
      public string shape;
      public string delegateName;  // null for Action and Func, which need no convertor
      public int invoke;
    }

    static readonly Dictionary<Type, string> keywords = new Dictionary<Type, string> {
      { typeof(bool), "bool" }, { typeof(byte), "byte" }, { typeof(char), "char" },
      { typeof(int), "int" }, { typeof(long), "long" }, { typeof(float), "float" },
      { typeof(double), "double" }, { typeof(string), "string" }, { typeof(object), "object" },
    };
    static readonly HashSet<string> shapes = new HashSet<string> { "()" };
    static readonly Dictionary<string, string> convertors = new Dictionary<string, string>();
    static readonly Dictionary<Type, string> adaptors = new Dictionary<Type, string>();
    static readonly Dictionary<Type, Signature> signatures = new Dictionary<Type, Signature>();

    public static void RegisterShape(string shape) {
      lock (signatures) shapes.Add(shape);
    }

    public static void RegisterConvertor(string hostDelegate, string shape) {
      lock (signatures) convertors[hostDelegate] = shape;
    }

    // In a shape, the classes that an adaptor carries go by the name of the adaptor's objects.
    public static void RegisterAdaptor(string baseType, string adaptorType) {
      Type carried = Types.Resolve(baseType);
      if (carried == null) throw new TypeLoadException("an adaptor needs the type " + baseType);
      lock (signatures) {
        adaptors[carried] = adaptorType;
        signatures.Clear();
      }
    }

    // The number of the method through which the host invokes callbacks of this type.
    public static int Admit(Type type, string hostDelegate) {
      lock (signatures) {
        Signature signature = SignatureOf(type);
        if (!shapes.Contains(signature.shape))
          throw new HostException("callbacks of the shape " + signature.shape + " are not registered");
        hostDelegate = hostDelegate ?? signature.delegateName;
        if (hostDelegate == null) return signature.invoke;
        string shape;
        if (!convertors.TryGetValue(hostDelegate, out shape))
          throw new HostException("no convertor makes the delegate type " + hostDelegate);
        if (shape == signature.shape) return signature.invoke;
        return Methods.Number(typeof(Callbacks).GetMethod("Miscast"));
      }
    }

    public static void Miscast() {
      throw new InvalidCastException("the callback does not have the shape that its convertor calls");
    }

    static Signature SignatureOf(Type type) {
      Signature signature;
      if (signatures.TryGetValue(type, out signature)) return signature;
      MethodInfo invoke = type.GetMethod("Invoke");
      string shape = "(" + Names(Array.ConvertAll(invoke.GetParameters(), p => p.ParameterType)) + ")";
      if (invoke.ReturnType != typeof(void)) shape += " -> " + Name(invoke.ReturnType);
      string stem = type.Name.Split('`')[0];
      bool plain = stem == "Action" || stem == "Func" || Types.IsInterpreted(type);
      return signatures[type] = new Signature {
        shape = shape, delegateName = plain ? null : Name(type), invoke = Methods.Number(invoke),
      };
    }

    static string Names(Type[] types) { return string.Join(", ", Array.ConvertAll(types, Name)); }

    static string Name(Type type) {
      string name;
      if (keywords.TryGetValue(type, out name)) return name;
      if (type.IsArray) return Name(type.GetElementType()) + "[]";
      if (type.IsInterface && adaptors.TryGetValue(type, out name)) return name;
      if (Types.IsInterpreted(type)) {
        foreach (var adaptor in adaptors)
          if (adaptor.Key.IsAssignableFrom(type)) return adaptor.Value;
        return "interpreted";
      }
      if (!type.IsGenericType) return type.Name;
      return type.Name.Split('`')[0] + "<" + Names(type.GetGenericArguments()) + ">";
    }
  }
}
