// How game code waits: what a frame task may yield, and where `await` resumes.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Threading;
using System.Threading.Tasks;

namespace Tessary.Engine {
  // A frame task is an IEnumerator. It yields one of these, another IEnumerator to run first, or a
  // Task to wait for. Anything else, usually null, waits for the next frame.
  public sealed class Wait {
    internal readonly Internal.Step step;
    internal readonly float seconds;

    Wait(Internal.Step step, float seconds) {
      this.step = step;
      this.seconds = seconds;
    }

    public static readonly Wait FrameEnd = new Wait(Internal.Step.FrameEnd, 0);
    public static readonly Wait PhysicsStep = new Wait(Internal.Step.PhysicsStep, 0);
    public static Wait Seconds(float seconds) { return new Wait(Internal.Step.Seconds, seconds); }

    public static IEnumerator Until(Func<bool> condition) {
      while (!condition()) yield return null;
    }
  }
}

namespace Tessary.Engine.Internal {
  enum Step { Done, NextFrame, FrameEnd, PhysicsStep, Seconds }

  // An enumerator together with those that it has yielded and that are still running.
  sealed class Routine {
    readonly Stack<IEnumerator> running = new Stack<IEnumerator>();
    float seconds;

    public static Routine Begin(IEnumerator enumerator) {
      var routine = new Routine();
      routine.running.Push(enumerator);
      return routine;
    }

    public Step Advance() {
      while (running.Count > 0) {
        if (!running.Peek().MoveNext()) {
          running.Pop();
          continue;
        }
        object yielded = running.Peek().Current;
        if (yielded is Task) yielded = Finish((Task)yielded);
        if (yielded is IEnumerator) {
          running.Push((IEnumerator)yielded);
          continue;
        }
        var wait = yielded as Wait;
        if (wait == null) return Step.NextFrame;
        seconds = wait.seconds;
        return wait.step;
      }
      return Step.Done;
    }

    public float Seconds() { return seconds; }

    static IEnumerator Finish(Task task) {
      while (!task.IsCompleted) yield return null;
      task.GetAwaiter().GetResult();
    }
  }

  // Collects the continuations of `await` from any thread. The host takes them in the next frame.
  sealed class MainThreadContext : SynchronizationContext {
    sealed class Continuation : IAsyncStateMachine {
      public SendOrPostCallback callback;
      public object state;

      public void MoveNext() { callback(state); }
      public void SetStateMachine(IAsyncStateMachine machine) {}
    }

    static readonly List<Continuation> due = new List<Continuation>();
    static Thread mainThread;
    static Action notifyHost;

    public static void Install(Action notify) {
      notifyHost = notify;
      mainThread = Thread.CurrentThread;
      SetSynchronizationContext(new MainThreadContext());
    }

    public static Array TakeDue() {
      lock (due) {
        Array taken = due.ToArray();
        due.Clear();
        return taken;
      }
    }

    public override void Post(SendOrPostCallback callback, object state) {
      lock (due) {
        due.Add(new Continuation { callback = callback, state = state });
        if (due.Count == 1) notifyHost();
      }
    }

    public override void Send(SendOrPostCallback callback, object state) {
      if (Thread.CurrentThread == mainThread) {
        callback(state);
        return;
      }
      var work = new Task(() => callback(state));
      Post(_ => work.RunSynchronously(), null);
      ((IAsyncResult)work).AsyncWaitHandle.WaitOne();
      work.GetAwaiter().GetResult();
    }

    public override SynchronizationContext CreateCopy() { return this; }
  }
}
