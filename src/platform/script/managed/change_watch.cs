using System;
using System.Reflection;

namespace Tessary.Engine.Internal {
  // Tells whether a collection has changed, by the counter that the class library's lists and
  // dictionaries keep for their enumerators. A collection without one always counts as changed.
  sealed class ChangeWatch {
    object collection;
    FieldInfo counter;
    object seen;

    public static ChangeWatch Begin(object collection) {
      var watch = new ChangeWatch { collection = collection };
      Type type = collection.GetType();
      while (type.Assembly != typeof(object).Assembly) type = type.BaseType;
      watch.counter = type.GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
      return watch;
    }

    public bool TakeChange() {
      if (counter == null) return true;
      object before = seen;
      seen = counter.GetValue(collection);
      return !seen.Equals(before);
    }
  }
}
