// The methods that the host calls, by number. Each gets a small compiled body that takes its
// arguments from the slots, which is several times faster than a call through reflection.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;

namespace Tessary.Engine.Internal {
  static class Methods {
    delegate void Body(IntPtr slots);

    public const int None = -1;
    const BindingFlags AnyDeclared = BindingFlags.Public | BindingFlags.NonPublic |
        BindingFlags.Static | BindingFlags.Instance | BindingFlags.DeclaredOnly;

    static readonly Dictionary<MethodInfo, int> numbers = new Dictionary<MethodInfo, int>();
    static readonly List<MethodInfo> methods = new List<MethodInfo>();
    // Read without the lock, so it is replaced and never resized in place.
    static volatile Body[] bodies = new Body[64];

    // The host starts from number 0, with which it finds the rest of this library.
    static Methods() { Number(typeof(Methods).GetMethod("FindSupport")); }

    public static int FindSupport(string type, string name) {
      return Number(Type.GetType("Tessary.Engine.Internal." + type, true).GetMethod(name));
    }

    // Looks through the type and its bases as far as they are the game's own, or the border's.
    public static int Find(Type type, string name, int parameterCount, bool staticOnly) {
      for (; type != null && IsSearched(type); type = type.BaseType) {
        foreach (MethodInfo method in type.GetMethods(AnyDeclared)) {
          if (IsNamed(method, name) && method.GetParameters().Length == parameterCount &&
              (method.IsStatic || !staticOnly) && IsCallable(method)) {
            return Number(method);
          }
        }
      }
      return None;
    }

    public static int Number(MethodInfo method) {
      lock (numbers) {
        int number;
        if (numbers.TryGetValue(method, out number)) return number;
        numbers[method] = number = methods.Count;
        methods.Add(method);
        if (number == bodies.Length) {
          var grown = new Body[number * 2];
          bodies.CopyTo(grown, 0);
          bodies = grown;
        }
        return number;
      }
    }

    public static void Run(int number, IntPtr slots) {
      Body body = bodies[number];
      if (body == null) {
        lock (numbers) bodies[number] = body = Compile(methods[number]);
      }
      body(slots);
    }

    static bool IsSearched(Type type) {
      return Types.IsInterpreted(type) || type.Namespace == typeof(Methods).Namespace;
    }

    // An explicit implementation carries its interface's name in front of its own.
    static bool IsNamed(MethodInfo method, string name) {
      return method.Name == name || method.Name.EndsWith("." + name, StringComparison.Ordinal);
    }

    static bool IsCallable(MethodInfo method) {
      return !method.ContainsGenericParameters && !method.ReturnType.IsByRef &&
             Array.TrueForAll(method.GetParameters(), p => !p.ParameterType.IsByRef);
    }

    static Body Compile(MethodInfo method) {
      Type[] types = Array.ConvertAll(method.GetParameters(), p => p.ParameterType);
      var body = new DynamicMethod("CallFromHost", typeof(void),
          new[] { typeof(Type[]), typeof(IntPtr) }, typeof(Methods), true);
      ILGenerator code = body.GetILGenerator();
      if (!method.IsStatic) EmitInstance(code, method.DeclaringType);
      for (int i = 0; i < types.Length; ++i) EmitArgument(code, i, types[i]);
      EmitCall(code, method, types);
      EmitResult(code, method.ReturnType);
      return (Body)body.CreateDelegate(typeof(Body), types);
    }

    static void EmitInstance(ILGenerator code, Type type) {
      code.Emit(OpCodes.Ldarg_1);
      code.Emit(OpCodes.Ldfld, typeof(Slot).GetField("reference"));
      code.Emit(type.IsValueType ? OpCodes.Unbox : OpCodes.Castclass, type);
    }

    static void EmitArgument(ILGenerator code, int index, Type type) {
      code.Emit(OpCodes.Ldarg_1);
      code.Emit(OpCodes.Ldc_I4, (index + 1) * Slot.Size);
      code.Emit(OpCodes.Add);
      code.Emit(OpCodes.Ldarg_0);
      code.Emit(OpCodes.Ldc_I4, index);
      code.Emit(OpCodes.Ldelem_Ref);
      code.Emit(OpCodes.Call, typeof(Values).GetMethod("Unpack"));
      code.Emit(OpCodes.Unbox_Any, type);
    }

    // Through a pointer, or a short method would be inlined and missing from stack traces.
    static void EmitCall(ILGenerator code, MethodInfo method, Type[] types) {
      if (method.IsVirtual && !method.DeclaringType.IsValueType) {
        code.Emit(OpCodes.Callvirt, method);
      } else {
        code.Emit(OpCodes.Ldftn, method);
        code.EmitCalli(OpCodes.Calli, method.CallingConvention, method.ReturnType, types, null);
      }
    }

    static void EmitResult(ILGenerator code, Type type) {
      LocalBuilder result = code.DeclareLocal(typeof(Slot));
      if (type != typeof(void)) {
        if (type != typeof(Slot)) {
          if (type.IsValueType) code.Emit(OpCodes.Box, type);
          code.Emit(OpCodes.Call, typeof(Slot).GetMethod("Of"));
        }
        code.Emit(OpCodes.Stloc, result);
      }
      code.Emit(OpCodes.Ldarg_1);
      code.Emit(OpCodes.Ldloc, result);
      code.Emit(OpCodes.Stobj, typeof(Slot));
      code.Emit(OpCodes.Ret);
    }
  }
}
