// The two gates between game code and the host: Call leads out, Enter leads in. Values travel in
// a row of slots: slot 0 holds the instance and then the result, the others hold the arguments.
// No exception unwinds through a gate; it is handed over as a value and thrown again beyond it.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.ExceptionServices;

namespace Tessary.Engine.Internal {
  // Selects the constructors that make no host object.
  enum Unattached { Yet }

  static partial class Border {
    enum Failure { Error, NullReference, Destroyed, InvalidCast }

    static long domain;

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool CallHost(long domain, int member, ref Slot slots);
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void RequestResume(long domain);
    [MethodImpl(MethodImplOptions.InternalCall)]
    public static extern void Release(long peer);
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void ReportError(string text);

    [MethodImpl(MethodImplOptions.AggressiveInlining)]
    public static void Call(int member, ref Slot slots) {
      if (!CallHost(domain, member, ref slots)) Throw(ref slots);
    }

    static void Throw(ref Slot failure) {
      var own = failure.reference as Exception;
      if (own != null) ExceptionDispatchInfo.Capture(own).Throw();
      var message = (string)failure.reference;
      switch ((Failure)failure.integer) {
        case Failure.NullReference: throw new NullReferenceException(message);
        case Failure.Destroyed: throw new DestroyedObjectException(message);
        case Failure.InvalidCast: throw new InvalidCastException(message);
        default: throw new HostException(message);
      }
    }

    static Exception Enter(int method, IntPtr slots) {
      try {
        Methods.Run(method, slots);
        return null;
      } catch (Exception exception) {
        return exception;
      }
    }

    // Runs on the main thread before any game code.
    public static void Open(long hostDomain) {
      domain = hostDomain;
      MainThreadContext.Install(() => RequestResume(domain));
      AppDomain.CurrentDomain.UnhandledException +=
          (sender, unhandled) => ReportError("game thread: " + unhandled.ExceptionObject);
    }
  }
}
