// What game code sees of the border: the root of the host's classes, and the host's errors.
using System;
using Tessary.Engine.Internal;

namespace Tessary.Engine {
  // Stands for one object of the host. The same object is always the same instance, and what the
  // host shares, such as an asset, lives at least as long as its instance.
  public abstract class HostObject {
    // The host's record of this instance; 0 until the host has attached one.
    internal long peer;

    internal HostObject(Unattached _) {}

    ~HostObject() {
      if (peer != 0) Border.Release(peer);
      peer = 0;
    }
  }

  // An operation of the host failed.
  public class HostException : Exception {
    public HostException(string message) : base(message) {}
  }

  // A scene object or component was used after it had been destroyed.
  public class DestroyedObjectException : NullReferenceException {
    public DestroyedObjectException(string message) : base(message) {}
  }

  // Marks a class as a protocol-buffers message. The host finds its methods by name:
  //   void MergeFrom(MessageReader input), void WriteTo(MessageWriter output), int CalculateSize().
  public interface IMessage {}
}
