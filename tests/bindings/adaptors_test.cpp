/*
 * Runs small C# classes against the host's adaptors, the C++ objects that let the engine drive
 * script instances as components, messages or state machines. Load takes the static functions that
 * a test calls, and optionally further game classes. Call crosses from C++ into the script, the
 * engine calls back through an adaptor, and the script reports by Note. Reading notes() also
 * empties it, so each expectation covers just what happened since the previous read.
 */
#include "host/adaptors/interface_adaptors.h"
#include "host/adaptors/scene_component_adapter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;
using test::Contains;
using test::RunFrames;

namespace {

using Adaptors = test::ScriptTest;

// The script keeps just a WeakReference and collects garbage on every update, so Who can still
// find the target only because the attached component holds its script instance. Torch inherits
// OnEnable and OnDestroy from Lamp, which shows that events are looked up through base classes
// too.
TEST_F(Adaptors, AComponentOfTheGameGetsItsEventsAndLivesAsLongAsItIsAttached) {
  Load(R"(static WeakReference added;
      static void Add(SceneObject to) { added = new WeakReference(to.AddComponent<Torch>()); }
      static string Who() { return added.Target.GetType().Name; })",
       R"(class Lamp : SceneComponent {
        void OnEnable() { Game.Note("enable"); }
        void OnDestroy() { Game.Note("destroy " + sceneObject.name); }
      }
      class Torch : Lamp {
        int fuel = 5;
        void OnCreate() { Game.Note("create " + fuel); }
        void OnStart() { Game.Note("start"); }
        void OnPhysicsStep() { Game.Note("step"); }
        void OnUpdate() { Game.Note("update"); Game.Collect(); if (++fuel == 2) throw new Exception("out"); }
      })");
  // One percent more than a physics step makes each of the three frames cross exactly one step:
  // the surplus adds up to only 3% of a step, too little for a second one.
  Clock::StepBy(Clock::kPhysicsStep * 1.01);
  SceneObject& holder = SceneObject::Create("holder");
  Call("Add", holder);
  // OnCreate sees fuel as 0, not 5: the field initializer has not been applied.
  EXPECT_EQ(notes(), "create 0 enable");
  RunFrames(3);
  EXPECT_EQ(notes(), "start step update step update step update");
  // Counting from 0, ++fuel reaches 2 on the second update and throws once. The third "update"
  // above shows that the exception is logged and does not stop later events.
  EXPECT_EQ(test::CountLogged("System.Exception: out"), 1);
  EXPECT_EQ(Call<std::string>("Who"), "Torch");

  holder.SetActive(false);
  RunFrames();
  holder.SetActive(true);
  holder.DestroyNow();
  // Nothing is noted while the object is inactive, and switching it on again repeats OnEnable but
  // not OnCreate.
  EXPECT_EQ(notes(), "enable destroy holder");
}

TEST_F(Adaptors, AComponentAddedToAnInactiveObjectIsCreatedOnce) {
  Load("static void Add(SceneObject to) { to.AddComponent<Torch>(); }",
       R"(class Torch : SceneComponent { void OnCreate() { Game.Note("create"); } })");
  SceneObject& holder = SceneObject::Create("holder");
  holder.SetActive(false);
  Call("Add", holder);
  // OnCreate runs inside AddComponent although the object is inactive; activation must not run it
  // again.
  EXPECT_EQ(notes(), "create");
  holder.SetActive(true);
  EXPECT_EQ(notes(), "");
}

// GetComponent and GetComponents differ on purpose here: with two Torch components attached,
// GetComponent<Lamp>() is null because no instance is exactly a Lamp, while GetComponents<Lamp>()
// counts both derived ones.
TEST_F(Adaptors, GetComponentFindsTheFirstInstanceOfExactlyThatClass) {
  Load(R"(static void Run(SceneObject holder) {
        Torch first = holder.AddComponent<Torch>(), second = holder.AddComponent<Torch>();
        Note(holder.GetComponent<Torch>() == first && first != second);
        Note(holder.GetComponent<Lamp>() == null && holder.GetComponents<Lamp>().Count == 2);
        Note(holder.GetComponent<Camera>() == null);
        Note(holder.AddComponent<Camera>() == first.GetComponent<Camera>());
        Note(Try(() => holder.AddComponent<Plain>()));
        Note(Try(() => holder.AddComponent<Material>()));
        Note(Try(() => Note(new Torch().transform)).Split(':')[0]);
        holder.AddComponent<Named>();
      })",
       R"(class Lamp : SceneComponent {} class Torch : Lamp {} class Plain {}
      class Named : SceneComponent { public override string ToString() { return "I am"; } })");
  SceneObject& holder = SceneObject::Create("holder");
  Call("Run", holder);
  // Plain is refused as no component at all, and Material as a host class of another kind. The
  // last entry comes from a Torch made with new, which belongs to no scene object, so reading its
  // transform fails; Split keeps just the exception's type.
  EXPECT_EQ(notes(),
            "True True True True InvalidCastException: Plain is not a scene component "
            "InvalidCastException: Tessary.Engine.Material is not a kind of the host's "
            "SceneComponent NullReferenceException");

  // From C++, ToString gives the class name unless the script overrides it. Named was added last,
  // so it is at the back.
  const auto adaptors = holder.GetComponents<SceneComponentAdapter::Adaptor>();
  EXPECT_EQ(adaptors.front()->ToString(), "Torch");
  EXPECT_EQ(adaptors.back()->ToString(), "I am");
}

TEST_F(Adaptors, ContactsReachTheGamesComponents) {
  // Stay events repeat for as long as a contact lasts, so Felt notes an event only when its kind
  // differs from the last one.
  Load("static void Add(SceneObject to) { to.AddComponent<Feeler>(); }",
       R"(class Feeler : SceneComponent {
        string last;
        void Felt(string what, Collider other) {
          if (what != last) Game.Note((last = what) + ":" + other.sceneObject.name);
        }
        void OnCollisionBegin(Collision hit) { Felt("hit", hit.other); }
        void OnCollisionStay(Collision hit) { Felt("rests", hit.other); }
        void OnCollisionEnd(Collision hit) { Felt("parts", hit.other); }
        void OnTriggerBegin(Collider other) { Felt("enters", other); }
        void OnTriggerStay(Collider other) { Felt("within", other); }
        void OnTriggerEnd(Collider other) { Felt("leaves", other); }
      })");
  // Places a unit square whose lower edge is at y. The ball starts with its bottom at 5, the mist
  // fills 3 to 4 and the floor's top is at 1, so the ball falls 1 unit to enter the mist, 3 to
  // leave it and 4 to land.
  const auto square = [](const char* name, float y) -> Collider& {
    SceneObject& object = SceneObject::Create(name);
    object.transform().SetPosition({0, y, 0});
    auto& collider = object.AddComponent<PolygonCollider>();
    collider.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return collider;
  };
  SceneObject& ball = square("ball", 5).object();
  ball.AddComponent<PhysicsBody>();
  square("mist", 3).isTrigger = true;
  Collider& floor = square("floor", 0);
  Call("Add", ball);

  test::RunFor(1.3);
  // The resting ball would not part from the floor by itself; disabling the collider ends the
  // contact.
  floor.SetEnabled(false);
  test::RunFor(0.1);
  EXPECT_EQ(notes(), "enters:mist within:mist leaves:mist hit:floor rests:floor parts:floor");
}

// A tag is the field number times 8 plus the wire type, so 8, 18 and 26 are field 1 as a varint
// and fields 2 and 3 as length-prefixed data. The 2 in CalculateSize is the tag bytes of id and
// name, which are written even when empty. The last three classes break the contract, each in its
// own way.
constexpr std::string_view kMessages = R"(
    class Node : IMessage {
      public long id;
      public string name = "";
      public RepeatedField<Node> children = new RepeatedField<Node>();
      public int CalculateSize() {
        return 2 + MessageWriter.SizeOfInt64(id) + MessageWriter.SizeOfString(name) +
               children.Sum(child => 1 + MessageWriter.SizeOfMessage(child));
      }
      public void WriteTo(MessageWriter output) {
        output.WriteTag(8); output.WriteInt64(id);
        output.WriteTag(18); output.WriteString(name);
        foreach (Node child in children) { output.WriteTag(26); output.WriteMessage(child); }
      }
      public void MergeFrom(MessageReader input) {
        for (uint tag; (tag = input.ReadTag()) != 0;) {
          if (tag == 8) id = input.ReadInt64();
          else if (tag == 18) name = input.ReadString();
          else if (tag == 26) { children.Add(new Node()); input.ReadMessage(children.Last()); }
          else input.SkipField();
        }
      }
    }
    class Sizeless : IMessage {}
    class Silent : IMessage { void CalculateSize() {} }
    class Liar : IMessage { int CalculateSize() { return 3; } void WriteTo(MessageWriter output) {} })";

TEST_F(Adaptors, MessagesOfTheGameUseTheWireFormat) {
  Load(R"(static byte[] Write() {
        return Messages.Encode(new Node { id = 150, name = "a", children = { new Node { id = 1 } } });
      }
      static string Read(byte[] bytes) {
        Node node = null;
        string error = Try(() => node = Messages.Decode<Node>(bytes));
        return node == null ? error : node.id + node.name + node.children[0].id;
      })",
       kMessages);
  // 150 takes two varint bytes: its low seven bits, 22, with the continuation bit give 0x96, then
  // 150 >> 7 gives 1. The child's length is 4: tag 8, id 1, tag 18 and an empty name's length 0.
  Bytes bytes{8, 0x96, 1, 18, 1, 'a', 26, 4, 8, 1, 18, 0};
  EXPECT_EQ(Call<Bytes>("Write"), bytes);

  // Field 4 with wire type 5 carries four fixed bytes. MergeFrom does not know it and must skip
  // exactly those to reach id.
  const Bytes unknownField{4 << 3 | 5, 1, 2, 3, 4};
  bytes.insert(bytes.begin(), unknownField.begin(), unknownField.end());
  EXPECT_EQ(Call<std::string>("Read", bytes), "150a1");

  bytes.pop_back();
  // The bad inputs are a child whose stated 4 bytes are now 3, a varint that stops after a
  // continuation byte, the tag 0, and a string claiming 2147483647 bytes with none following.
  for (const Bytes& bad : {bytes, Bytes{8, 0x96}, Bytes{0}, Bytes{18, 0xFF, 0xFF, 0xFF, 0xFF, 7}}) {
    EXPECT_EQ(Call<std::string>("Read", bad),
              "HostException: the message is cut short or malformed");
  }
}

TEST_F(Adaptors, AMessageClassThatBreaksItsContractFails) {
  Load(R"(static string Encode(string name) {
        return Try(() => Messages.Encode((IMessage)Activator.CreateInstance(Type.GetType(name))));
      })",
       kMessages);
  EXPECT_EQ(Call<std::string>("Encode", "Sizeless"),
            "HostException: can't find the method: Sizeless.CalculateSize:Tessary.Engine.IMessage, "
            "paramCount=0");
  // A void CalculateSize yields no number to read, whereas Liar promises 3 bytes and writes none,
  // so the size is compared after writing.
  EXPECT_TRUE(Contains(Call<std::string>("Encode", "Silent"), "NullReferenceException"));
  EXPECT_TRUE(Contains(Call<std::string>("Encode", "Liar"), "3 calculated bytes wrote 0"));
}

TEST_F(Adaptors, AStateMachineIsDrivenThroughItsAdaptor) {
  Load("static object Make() { return new Machine(); }",
       R"(struct Machine : System.Runtime.CompilerServices.IAsyncStateMachine {
        int state;
        void System.Runtime.CompilerServices.IAsyncStateMachine.MoveNext() { Game.Note(++state); }
        public void SetStateMachine(System.Runtime.CompilerServices.IAsyncStateMachine other) { Game.Note(other); }
      })");
  // Make boxes the struct. The adaptor has to work on that one box: on a fresh copy for each call,
  // the second MoveNext would note 1 again, not 2.
  const auto instance = Call<ScriptObject>("Make");
  const auto machine = domain().Adapt<AsyncStateMachine>(instance);
  machine->MoveNext();
  machine->MoveNext();
  machine->SetStateMachine(instance);
  EXPECT_EQ(notes(), "1 2 Machine");
}

}  // namespace
