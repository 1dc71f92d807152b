using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Tessary.Engine {
  // A list that is a member of a host object. It shows the items as they were when the member was
  // read, and every change is written through to the host.
  public sealed class HostList<T> : Collection<T> {
    readonly Func<List<T>> read;
    readonly Action<List<T>> write;

    HostList(List<T> items, Func<List<T>> read, Action<List<T>> write) : base(items) {
      this.read = read;
      this.write = write;
    }

    internal static HostList<T> Of(Func<List<T>> read, Action<List<T>> write) {
      List<T> items = read();
      return items == null ? null : new HostList<T>(items, read, write);
    }

    public static implicit operator HostList<T>(List<T> items) {
      return items == null ? null : new HostList<T>(items, null, null);
    }
    public static implicit operator HostList<T>(T[] items) {
      return items == null ? null : new List<T>(items);
    }
    public static implicit operator List<T>(HostList<T> list) {
      return list == null ? null : new List<T>(list);
    }

    protected override void InsertItem(int index, T item) {
      bool append = index == Count;
      Change(items => items.Insert(append ? items.Count : index, item));
    }
    protected override void SetItem(int index, T item) { Change(items => items[index] = item); }
    protected override void RemoveItem(int index) { Change(items => items.RemoveAt(index)); }
    protected override void ClearItems() { Change(items => items.Clear()); }

    // Starts from the host's current items, so that a change made there meanwhile is not undone.
    void Change(Action<List<T>> change) {
      var shown = (List<T>)Items;
      if (read == null) {
        change(shown);
        return;
      }
      List<T> items = read();
      change(items);
      write(items);
      shown.Clear();
      shown.AddRange(items);
    }
  }
}
