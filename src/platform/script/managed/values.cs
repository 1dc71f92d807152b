// Turns what is in a slot into a value of the type that game code asks for, and takes collections
// and records apart for the host. A list is a row of slots; a map alternates keys and values.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;

namespace Tessary.Engine.Internal {
  static class Values {
    const BindingFlags PublicInstance = BindingFlags.Public | BindingFlags.Instance;

    // Written before game code runs and only read afterwards.
    static readonly HashSet<Type> binders = new HashSet<Type>();

    public static void RegisterBinder(string name, int hostSize) {
      Type type = Types.Resolve("Tessary.Engine." + name);
      if (Marshal.SizeOf(type) != hostSize)
        throw new TypeLoadException(name + " is laid out differently in the host");
      binders.Add(type);
    }

    public static bool HasBinder(Type type) { return binders.Contains(type); }

    public static T As<T>(ref Slot slot) { return (T)Unpack(ref slot, typeof(T)); }

    // For generic methods: a host object of another class counts as none.
    public static T AsOrNone<T>(ref Slot slot) {
      return slot.kind == Kind.Host && !(slot.reference is T) ? default(T) : As<T>(ref slot);
    }

    // The short way for items that are objects already.
    public static List<T> AsObjectList<T>(ref Slot slot) where T : class {
      if (slot.kind == Kind.Other) return new List<T>((T[])slot.reference);
      var items = (Slot[])slot.reference;
      if (items == null) return null;
      var list = new List<T>(items.Length);
      for (int i = 0; i < items.Length; ++i) list.Add((T)items[i].reference);
      return list;
    }

    public static object Unpack(ref Slot slot, Type type) {
      object held = slot.reference;
      if (held != null && slot.kind != Kind.List && slot.kind != Kind.Map &&
          (held.GetType() == type || type.IsInstanceOfType(held))) {
        return held;
      }
      Type nullable = type.IsValueType && type.IsGenericType ? Nullable.GetUnderlyingType(type) : null;
      if (slot.kind == Kind.Null && (nullable != null || !type.IsValueType)) return null;
      object value = Make(ref slot, nullable ?? type);
      if (value != null) return value;
      string found = held == null || held is Slot[] ? slot.kind.ToString() : held.GetType().FullName;
      throw new InvalidCastException(found + " does not fit " + type);
    }

    // Null when the slot does not fit the type.
    static object Make(ref Slot slot, Type type) {
      switch (slot.kind) {
        case Kind.Bool: return Fitting(slot.integer != 0, type);
        case Kind.Integer: return MakeInteger(slot.integer, type);
        case Kind.Float: return MakeNumber((float)slot.number, type);
        case Kind.Double: return MakeNumber(slot.number, type);
        case Kind.Text: return type.IsEnum ? Enum.Parse(type, (string)slot.reference) : null;
        case Kind.Vec2: return Bound(slot.vec2, type);
        case Kind.Vec3: return Bound(slot.vec3, type);
        case Kind.Vec4: return Bound(slot.vec4, type);
        case Kind.Quat: return Bound(slot.quat, type);
        case Kind.Color: return Bound(slot.color, type);
        case Kind.Rect: return Bound(slot.rect, type);
        case Kind.List: return MakeList((Slot[])slot.reference, type);
        case Kind.Map: return MakeMap((Slot[])slot.reference, type);
        default: return null;
      }
    }

    static object Fitting(object value, Type type) {
      return value.GetType() == type || type == typeof(object) ? value : null;
    }

    static object Bound(object value, Type type) {
      if (HasBinder(value.GetType())) return Fitting(value, type);
      throw new HostException(value.GetType().Name + " has no value binder");
    }

    static object MakeInteger(long value, Type type) {
      if (type == typeof(int)) return checked((int)value);
      if (type == typeof(object)) return value == (int)value ? (object)(int)value : value;
      if (type.IsEnum) return Enum.ToObject(type, value);
      bool numeric = type == typeof(decimal) || (type.IsPrimitive && type != typeof(bool));
      return numeric ? Convert.ChangeType(value, type) : null;
    }

    static object MakeNumber(object value, Type type) {
      if (Fitting(value, type) != null) return value;
      if (type == typeof(float) || type == typeof(double) || type == typeof(decimal))
        return Convert.ChangeType(value, type);
      double number = Convert.ToDouble(value);
      return number == Math.Floor(number) ? MakeInteger(checked((long)number), type) : null;
    }

    static object MakeList(Slot[] items, Type type) {
      if (HasBinder(type)) return MakeVector(items, type);
      if (type.IsArray) {
        Array array = Array.CreateInstance(type.GetElementType(), items.Length);
        for (int i = 0; i < items.Length; ++i)
          array.SetValue(Unpack(ref items[i], type.GetElementType()), i);
        return array;
      }
      if (type == typeof(object)) type = typeof(List<object>);
      if (!typeof(IList).IsAssignableFrom(type) || !type.IsGenericType) return null;
      var list = (IList)Activator.CreateInstance(type);
      Type itemType = type.GetGenericArguments()[0];
      for (int i = 0; i < items.Length; ++i) list.Add(Unpack(ref items[i], itemType));
      return list;
    }

    // Scene files write vectors and colours as lists of numbers.
    static object MakeVector(Slot[] items, Type type) {
      FieldInfo[] fields = type.GetFields(PublicInstance);
      if (fields.Length != items.Length) return null;
      object vector = Activator.CreateInstance(type);
      for (int i = 0; i < items.Length; ++i) fields[i].SetValue(vector, As<float>(ref items[i]));
      return vector;
    }

    static object MakeMap(Slot[] items, Type type) {
      if (type == typeof(object)) type = typeof(Dictionary<string, object>);
      if (!typeof(IDictionary).IsAssignableFrom(type)) return MakeRecord(items, type);
      if (!type.IsGenericType) return null;
      var map = (IDictionary)Activator.CreateInstance(type);
      Type[] types = type.GetGenericArguments();
      for (int i = 0; i < items.Length; i += 2) {
        // JSON has only text for keys.
        object key = items[i].kind == Kind.Text && types[0].IsPrimitive
            ? Convert.ChangeType(items[i].reference, types[0], CultureInfo.InvariantCulture)
            : Unpack(ref items[i], types[0]);
        map[key] = Unpack(ref items[i + 1], types[1]);
      }
      return map;
    }

    // Members that the record does not have are skipped.
    static object MakeRecord(Slot[] items, Type type) {
      if (type.IsPrimitive || type.IsEnum || typeof(IEnumerable).IsAssignableFrom(type)) return null;
      object record = Activator.CreateInstance(type, true);
      for (int i = 0; i < items.Length; i += 2) {
        var name = (string)items[i].reference;
        try {
          Assign(record, name, ref items[i + 1]);
        } catch (InvalidCastException error) {
          throw new InvalidCastException(type.Name + "." + name + ": " + error.Message);
        }
      }
      return record;
    }

    static void Assign(object record, string name, ref Slot value) {
      FieldInfo field = record.GetType().GetField(name, PublicInstance);
      if (field != null) {
        field.SetValue(record, Unpack(ref value, field.FieldType));
        return;
      }
      PropertyInfo property = record.GetType().GetProperty(name, PublicInstance);
      if (property != null && property.CanWrite && IsReadable(property))
        property.SetValue(record, Unpack(ref value, property.PropertyType));
    }

    static bool IsReadable(PropertyInfo property) {
      return property.CanRead && property.GetIndexParameters().Length == 0;
    }

    public static Slot Expand(object value) {
      var items = new List<Slot>();
      Kind kind = Kind.Map;
      if (value is IDictionary) {
        foreach (DictionaryEntry entry in (IDictionary)value) AddPair(items, entry.Key, entry.Value);
      } else if (value is IEnumerable) {
        kind = Kind.List;
        foreach (object item in (IEnumerable)value) items.Add(Slot.Of(item));
      } else {
        AddMembers(items, value);
      }
      return new Slot { kind = kind, reference = items.ToArray() };
    }

    static void AddMembers(List<Slot> items, object record) {
      Type type = record.GetType();
      foreach (FieldInfo field in type.GetFields(PublicInstance))
        AddPair(items, field.Name, field.GetValue(record));
      foreach (PropertyInfo property in type.GetProperties(PublicInstance)) {
        if (IsReadable(property) && (property.CanWrite || Types.IsInterpreted(type)))
          AddPair(items, property.Name, property.GetValue(record));
      }
      // Such as a DateTime or a Guid, whose value would be lost without a word.
      if (items.Count == 0 && !Types.IsInterpreted(type) && type != typeof(object))
        throw new InvalidCastException(type + " has no members to map");
    }

    static void AddPair(List<Slot> items, object key, object value) {
      items.Add(Slot.Of(key));
      items.Add(Slot.Of(value));
    }
  }
}
