// One value on its way across the border. slot.h declares the same layout for the host.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Tessary.Engine.Internal {
  enum Kind {
    Null, Bool, Integer, Float, Double, Text, Bytes,
    Vec2, Vec3, Vec4, Quat, Color, Rect,
    List, Map, Host, Callback, Other,
  }

  [StructLayout(LayoutKind.Explicit, Size = Size)]
  struct Slot {
    public const int Size = 32;
    const MethodImplOptions Inline = MethodImplOptions.AggressiveInlining;

    [FieldOffset(0)] public object reference;
    [FieldOffset(8)] public Kind kind;
    [FieldOffset(16)] public long integer;
    [FieldOffset(16)] public double number;
    [FieldOffset(16)] public Vec2 vec2;
    [FieldOffset(16)] public Vec3 vec3;
    [FieldOffset(16)] public Vec4 vec4;
    [FieldOffset(16)] public Quat quat;
    [FieldOffset(16)] public Color color;
    [FieldOffset(16)] public Rect rect;

    // The setters expect an empty slot.
    [MethodImpl(Inline)] public void Set(bool value) { kind = Kind.Bool; integer = value ? 1 : 0; }
    [MethodImpl(Inline)] public void Set(long value) { kind = Kind.Integer; integer = value; }
    [MethodImpl(Inline)] public void Set(float value) { kind = Kind.Float; number = value; }
    [MethodImpl(Inline)] public void Set(double value) { kind = Kind.Double; number = value; }
    [MethodImpl(Inline)] public void Set(Vec2 value) { kind = Kind.Vec2; vec2 = value; }
    [MethodImpl(Inline)] public void Set(Vec3 value) { kind = Kind.Vec3; vec3 = value; }
    [MethodImpl(Inline)] public void Set(Vec4 value) { kind = Kind.Vec4; vec4 = value; }
    [MethodImpl(Inline)] public void Set(Quat value) { kind = Kind.Quat; quat = value; }
    [MethodImpl(Inline)] public void Set(Color value) { kind = Kind.Color; color = value; }
    [MethodImpl(Inline)] public void Set(Rect value) { kind = Kind.Rect; rect = value; }

    // The reference travels along so that the collector keeps the object, and with it its peer,
    // for the length of the call.
    [MethodImpl(Inline)]
    public void SetSelf(HostObject value) {
      reference = value;
      kind = Kind.Host;
      integer = value.peer;
    }

    public void SetType(Type value) {
      reference = value;
      kind = Kind.Other;
      integer = (long)value.TypeHandle.Value;
    }

    // Collections and records stay whole here; the host asks for their items if it wants them.
    public void SetObject(object value) {
      if (value == null) return;
      reference = value;
      kind = Kind.Other;
      if (value is HostObject) SetSelf((HostObject)value);
      else if (value is string) kind = Kind.Text;
      else if (value is ValueType) SetBoxed(value);
      else if (value is byte[]) kind = Kind.Bytes;
      else if (value is Delegate) SetCallback((Delegate)value, null);
    }

    // `hostDelegate` names the host's delegate type that the callback has to become, if any.
    public void SetCallback(Delegate value, string hostDelegate) {
      if (value == null) return;
      reference = value;
      kind = Kind.Callback;
      integer = Callbacks.Admit(value.GetType(), hostDelegate);
    }

    public static Slot Of(object value) {
      var slot = new Slot();
      slot.SetObject(value);
      return slot;
    }

    void SetBoxed(object value) {
      switch (Convert.GetTypeCode(value)) {
        case TypeCode.Boolean: Set((bool)value); break;
        case TypeCode.Single: Set((float)value); break;
        case TypeCode.Double: case TypeCode.Decimal: Set(Convert.ToDouble(value)); break;
        case TypeCode.Object: SetStruct(value); break;
        case TypeCode.DateTime: break;
        default: Set(Convert.ToInt64(value)); break;
      }
    }

    void SetStruct(object value) {
      if (!Values.HasBinder(value.GetType())) return;
      if (value is Vec2) Set((Vec2)value);
      else if (value is Vec3) Set((Vec3)value);
      else if (value is Vec4) Set((Vec4)value);
      else if (value is Quat) Set((Quat)value);
      else if (value is Color) Set((Color)value);
      else Set((Rect)value);
    }
  }
}
