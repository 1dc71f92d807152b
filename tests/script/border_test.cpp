/*
 * Compiles small C# programs while the tests run, loads them into a script domain and checks how
 * calls, values, objects, callbacks and exceptions pass between C# and C++. Compile wraps a test's
 * members in the class Game, Load puts the result into a new domain with the common registrations,
 * and Text or ExpectResults runs methods and compares the text they return. Box::kept is a C++
 * static that both languages reach, so it carries state across domains and tests; a test that
 * needs a fresh Box there assigns one first.
 */
#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/script/script_json.h"
#include "tests/script/toys/toys.h"
#include "tests/support/csharp/compile_csharp.h"
#include "tests/support/test_support.h"

using namespace engine;
using test::Contains;
using test::ErrorOf;
using testing::ElementsAre;
using toys::Box;

namespace {

// `Try` gives the class and message of what an action throws.
test::Assembly Compile(std::string_view members, std::string_view classes = {}) {
  return test::CompileCSharp(fmt::format("public static class Game {{ {} {} }} {}", members, R"(
      static string Try(Action action) {
        try { action(); } catch (Exception e) { return e.GetType().Name + ": " + e.Message; }
        return "nothing";
      }
      static void Collect() { GC.Collect(); GC.WaitForPendingFinalizers(); })",
                                         classes),
                             TOY_LIBRARY);
}

// Registers only the shapes (int) and (int) -> int and no convertors. The callback tests depend on
// that: they first expect a refusal and then register what was lacking, so another shape added
// here could make those expectations fail.
ScriptDomain& Load(const test::Assembly& assembly) {
  ScriptDomain& domain = ScriptDomain::Create(TOY_LIBRARY);
  domain.LoadAssembly(assembly.code, assembly.symbols);
  RegisterJsonRedirections(domain);
  domain.RegisterValueBinder<Vec2>();
  domain.RegisterValueBinder<Vec3>();
  domain.RegisterShape("(int)");
  domain.RegisterShape("(int) -> int");
  domain.RegisterBindings();
  return domain;
}

ScriptDomain& Load(std::string_view members, std::string_view classes = {}) {
  // The compiled assembly is a temporary that is gone when this returns, so the domain has to keep
  // working without the caller's bytes.
  return Load(Compile(members, classes));
}

// The method must return a string, because As throws InvalidCastError for a result of another
// type.
template <class... Args>
std::string Text(ScriptDomain& domain, const char* method, const Args&... args) {
  return domain.Invoke("Game", method, args...).template As<std::string>();
}

struct Case {
  const char* code;  // an expression
  const char* expected;
};

// Puts the cases into one assembly as methods Case0, Case1 and so on, so a single expression that
// does not compile fails the whole table. A case's number is its distance from the start of the
// list, which works only while the loops take the cases by reference.
void ExpectResults(std::initializer_list<Case> cases, std::string_view classes = {}) {
  std::string members;
  for (const Case& each : cases) {
    // The parentheses make the expression finish before it becomes text: 8 + 10 gives "18", where
    // "" + 8 + 10 would give "810".
    members += fmt::format("static string Case{}() {{ return \"\" + ({}); }}\n",
                           &each - cases.begin(), each.code);
  }
  ScriptDomain& domain = Load(members, classes);
  for (const Case& each : cases) {
    const std::string method = fmt::format("Case{}", &each - cases.begin());
    // Streams the expression into the failure message, since the method name alone would give just
    // a number.
    EXPECT_EQ(Text(domain, method.c_str()), each.expected) << each.code;
  }
}

TEST(ScriptDomain, EntryCallsGoByNameAndArgumentCount) {
  ScriptDomain& domain = Load(R"(
      static int Sum() { return -1; }
      static int Sum(int a, float b) { return a + (int)b; }
      static int Length(byte[] bytes) { return bytes.Length; })");
  EXPECT_EQ(domain.Invoke("Game", "Sum").As<int>(), -1);
  // The argument count picks the overload with two parameters, and the cast drops the fraction: 2
  // + (int)3.5 is 5.
  EXPECT_EQ(domain.Invoke("Game", "Sum", 2, 3.5F).As<int>(), 5);
  EXPECT_EQ(domain.Invoke("Game", "Length", Bytes(3)).As<int>(), 3);

  // A class, or a method with that many arguments, that cannot be found gives an empty result and
  // no exception. An argument of the wrong type does throw, and so does reading the result as the
  // wrong type.
  EXPECT_FALSE(domain.Invoke("Game", "Sum", 1));
  EXPECT_FALSE(domain.Invoke("Nobody", "Sum"));
  EXPECT_TRUE(Contains(ErrorOf([&] { domain.Invoke("Game", "Length", "text"); }), "InvalidCast"));
  EXPECT_THROW(domain.Invoke("Game", "Sum").As<std::string>(), InvalidCastError);
}

TEST(ScriptDomain, RefusesWhatIsNotAWholeAssemblyAndIgnoresBadSymbols) {
  const test::Assembly assembly = Compile("static int One() { return 1; }");
  ScriptDomain& domain = ScriptDomain::Create(TOY_LIBRARY);
  // Tries cut-off copies in steps of 31 bytes, starting with an empty one. The bound is exclusive,
  // so the complete assembly is not among them.
  for (std::size_t size = 0; size < assembly.code.size(); size += 31) {
    EXPECT_THROW(domain.LoadAssembly(ByteView(assembly.code).first(size)), Error) << size;
  }
  // Keeps the full length and the first 512 bytes but zeroes the rest, so a check of the size or
  // of the beginning alone would not notice. The assembly must be at least 512 bytes long for the
  // iterator to be valid.
  Bytes hollow = assembly.code;
  std::fill(hollow.begin() + 512, hollow.end(), 0);
  EXPECT_THROW(domain.LoadAssembly(hollow), Error);
  EXPECT_FALSE(domain.loaded());

  // The same domain takes a good assembly after all those refusals, so a failed load must leave
  // nothing behind. Symbols that cannot be read do not stop the load.
  domain.LoadAssembly(assembly.code, AsBytes("these are no symbols"));
  EXPECT_EQ(domain.Invoke("Game", "One").As<int>(), 1);
}

TEST(ScriptDomain, EachDomainHasItsOwnCodeAndStateAndTheOldOneKeepsWorking) {
  // This text is itself a format string, so the braces of the C# code are doubled and the single
  // pair receives the factor.
  constexpr auto kSource = R"(
      static int calls;
      static void Hook() {{ Box.kept = new Box {{ transform = x => x * {} + ++calls }}; }}
      static string Use() {{ return Box.kept.Transform(10) + " " + calls + " " + Host.Echo("ok") +
                                    " " + (Box.kept.transform == null); }})";
  ScriptDomain& first = Load(fmt::format(kSource, 2));
  first.Invoke("Game", "Hook");
  // The first hook computes 10 * 2 + 1 = 21 and leaves its counter at 1.
  EXPECT_EQ(Text(first, "Use"), "21 1 ok False");

  ScriptDomain& second = Load(fmt::format(kSource, 3));
  // Box.kept still holds the first domain's lambda, so the call runs there: 10 * 2 + 2 = 22. The
  // second domain's own counter stays 0, and it reads the foreign delegate as null although it can
  // call it through Transform.
  EXPECT_EQ(Text(second, "Use"), "22 0 ok True");
  second.Invoke("Game", "Hook");
  // Now the lambda belongs to the second domain: 10 * 3 + 1 = 31. The first domain's counter is
  // still 2 from the call before, and this time it is the one that reads null.
  EXPECT_EQ(Text(first, "Use"), "31 2 ok True");
}

TEST(ScriptDomain, ExceptionsCrossBothWays) {
  ScriptDomain& domain = Load(R"(
      static void Fail() { throw new FormatException("坏了"); }
      static string HostFails() { int rest; return Try(() => Host.Divide(1, 0, out rest)); }
      static string Through() { return Try(() => Host.CallHere(x => { Fail(); return 0; })); })");
  try {
    domain.Invoke("Game", "Fail");
    // Reached only if the call does not throw; without it the test would pass with none of the
    // checks in the handler run.
    FAIL();
  } catch (const ScriptException& error) {
    EXPECT_EQ(error.message(), "坏了");
    EXPECT_TRUE(Contains(error.stack(), "game.cs:2"));
    EXPECT_TRUE(Contains(error.what(), "System.FormatException: 坏了"));
  }
  EXPECT_EQ(Text(domain, "HostFails"), "HostException: cannot divide 1 by zero");
  // The exception starts in a script callback, passes through the C++ function CallHere and
  // returns to script with its own type, not wrapped as a HostException.
  EXPECT_EQ(Text(domain, "Through"), "FormatException: 坏了");
}

TEST(ScriptDomain, NothingCrossesThatIsNotRegistered) {
  const test::Assembly assembly = Compile(R"(
      static string Call() { return Try(() => Host.Scale(1)); }
      static string Write() { return Try(() => Json.ToText(1)); }
      static float X(Vec3 point) { return point.x; })");
  // Builds the domain by hand because Load would register everything at once. Bindings, Json
  // redirections and value binders are separate steps, and each lacking one has its own message.
  ScriptDomain& domain = ScriptDomain::Create(TOY_LIBRARY);
  domain.LoadAssembly(assembly.code);
  EXPECT_TRUE(Contains(Text(domain, "Call"), "bindings are not registered"));
  domain.RegisterBindings();
  EXPECT_EQ(Text(domain, "Call"), "nothing");
  EXPECT_TRUE(Contains(Text(domain, "Write"), "Json.ToText has no redirection"));
  EXPECT_TRUE(Contains(ErrorOf([&] { domain.Invoke("Game", "X", Vec3(1)); }), "no value binder"));
}

TEST(Crossing, ValuesArriveUnchanged) {
  // The edge cases matter most here: a zero character inside a string survives, a lone surrogate
  // becomes U+FFFD, and a null string arrives empty while a null byte array is refused. Named
  // arguments may change order: 4 * 2 + 1 * 10 is 18. For the out parameter, 7 / 2 gives 3 with
  // rest 1, so 3 * 10 + 1 is 31. An object of a C++ class without a binding shows up as Chest.
  ExpectResults({
      {R"(Host.Echo("门\0🚪") == "门\0🚪")", "True"},
      {R"(Host.Echo("\ud800!") == "\ufffd!")", "True"},
      {"Host.Echo((string)null).Length", "0"},
      {"Host.Echo(long.MinValue)", "-9223372036854775808"},
      {"Host.Echo(new byte[] {0, 255})[1]", "255"},
      {"Try(() => Host.Echo((byte[])null))", "NullReferenceException: expected byte[], found null"},
      {"Host.Echo(new Vec3(1, 2, 3))", "(1, 2, 3)"},
      {"Host.Echo(new Quat(1, 2, 3, 4))", "(1, 2, 3, 4)"},
      {"Host.Echo(new List<Knob> {new Knob(), new Knob {value = 4}})[1].value", "4"},
      {"Host.Scale(4) + Host.Scale(by: 10, value: 1)", "18"},
      {"Host.Divide(7, 2, out int rest) * 10 + rest", "31"},
      {"new Box().weight == null && new Box {weight = 3}.weight == 3", "True"},
      {"new Box {mood = Box.Mood.Wild}.mood", "Wild"},
      {R"(new Box {places = new Dictionary<string, Vec2> {{"a", Vec2.One}}}.places["a"])",
       "(1, 1)"},
      {"Box.MakeUnbound().GetType().Name", "Chest"},
  });
}

TEST(Crossing, PartsAndListsOfAnObjectAreChangedInPlace) {
  Box::kept = std::make_shared<Box>();
  Load(R"(static void Change(Box box) {
        box.knob.value = 5;
        box.names = new List<string> {"a", "b"};
        var stale = box.names;
        box.names.Add("c");
        stale.Remove("a");
        stale.Add("d");
      })")
      .Invoke("Game", "Change", Box::kept);
  EXPECT_EQ(Box::kept->knob.value, 5);
  // The list read before "c" was added must still work on the field itself: a, b becomes a, b, c,
  // then b, c, and finally b, c, d. Had it been a separate copy, its later changes would be lost.
  EXPECT_THAT(Box::kept->names, ElementsAre("b", "c", "d"));
}

TEST(Crossing, AWatchedCollectionTellsEachChangeOnceAndWithoutACounterAlwaysChanged) {
  ScriptDomain& domain = Load(R"(
      class NameList : List<string> {}
      static Dictionary<string, int> counts = new Dictionary<string, int>();
      static NameList names = new NameList();
      static object Counts() { return counts; }
      static object Names() { return names; }
      static object Plain() { return new System.Collections.ObjectModel.Collection<int>(); }
      static void Change(int step) {
        if (step == 0) counts["a"] = 1;
        if (step == 1) counts.Remove("a");
        if (step == 2) names.Add("b");
      })");
  // The slots and watched collections below are used directly from C++, outside an Invoke, so the
  // scope stays open for the rest of the test.
  const script::DomainScope scope(domain);
  script::WatchedCollection counts(domain.Invoke("Game", "Counts").slot());
  script::WatchedCollection names(domain.Invoke("Game", "Names").slot());
  script::WatchedCollection plain(domain.Invoke("Game", "Plain").slot());
  std::string seen;
  auto Take = [&] {
    // TakeChange consumes the change it reports, which is why Take runs twice after each step: the
    // second call shows whether the first cleared it.
    for (auto* watched : {&counts, &names, &plain}) seen += watched->TakeChange() ? '1' : '0';
    seen += ' ';
  };
  Take();
  Take();
  for (int step = 0; step < 3; ++step) {
    domain.Invoke("Game", "Change", step);
    Take();
    Take();
  }
  // Digits stand for counts, names and plain. The first look reports all three; after that plain
  // stays 1 because it has no counter to compare. Steps 0 and 1 change counts, giving 101, and
  // step 2 changes names, giving 011; each is followed by 001.
  EXPECT_EQ(seen, "111 001 101 001 101 001 011 001 ");
  EXPECT_TRUE(
      Contains(ErrorOf([] { script::WatchedCollection none(script::Slot{}); }), "no value"));
}

TEST(Crossing, ObjectsKeepTheirIdentityAndLiveWhileTheOtherSideHoldsThem) {
  ScriptDomain& domain = Load(R"(
      static Knob part;
      static List<WeakReference> payloads = new List<WeakReference>();
      static void Make() {
        for (int i = 0; i < 1000; ++i) {
          var box = new Box { payload = new List<int> {i}, label = "box " + i };
          payloads.Add(new WeakReference(box.payload));
          if (i == 1) Box.kept = box;
          if (i == 2) (part = box.knob).value = 9;
        }
      }
      static string Check() {
        return string.Join(" ", ReferenceEquals(Box.kept, Box.kept), Box.kept.label,
                           ((List<int>)Box.kept.payload)[0], part.value);
      }
      static int LivePayloads() { return payloads.Count(payload => payload.IsAlive); })");
  domain.Invoke("Game", "Make");
  // One round may not be enough: a payload is held by its Box, so it can be collected only once
  // that Box is gone.
  for (int round = 0; round < 2; ++round) {
    domain.Invoke("Game", "Collect");
    test::RunFrames();
  }
  // Box 1 lives through the C++ static, along with its script payload. Box 2 is reachable only
  // through its knob, which lies inside the Box, and the value 9 must still be readable there.
  EXPECT_EQ(Text(domain, "Check"), "True box 1 1 9");
  // What looks like a reference on a stack can keep a few more.
  EXPECT_LT(Box::count, 20);
  EXPECT_LT(domain.Invoke("Game", "LivePayloads").As<int>(), 20);
}

// A row hands back the instance that it holds at a matching address. That is the object's own
// instance only while no other object can come to stand at that address: the row must keep each of
// its objects alive.
TEST(Crossing, AnInstanceRowKeepsItsObjectsAliveAndHandsBackTheirOwnInstances) {
  ScriptDomain& domain = Load(R"(
      static List<Box> boxes = new List<Box>();
      static List<Box> Make() {
        for (int i = 0; i < 1000; ++i) boxes.Add(new Box { label = "box " + i });
        return boxes;
      }
      static void Drop() { boxes.Clear(); }
      static string Labels(object row) {
        var found = (Box[])row;
        return string.Join(" ", found.Length, found.Distinct().Count(), found[0].label, found[499].label);
      })");
  // Boxes are dealt out in turn: equal sizes send the next one to inRow, so even numbers go there
  // and odd ones outside. Weak pointers let the test count survivors without keeping them alive.
  std::vector<std::weak_ptr<Box>> inRow, outside;
  std::vector<const Box*> addresses;
  for (const auto& box : domain.Invoke("Game", "Make").As<std::vector<std::shared_ptr<Box>>>()) {
    (inRow.size() == outside.size() ? inRow : outside).push_back(box);
    // After the push, inRow is the longer one only if it took this Box, so addresses lists the
    // same objects in the same order.
    if (inRow.size() > outside.size()) addresses.push_back(box.get());
  }
  // Optional because the row has to be built inside a domain scope yet outlive it.
  std::optional<script::InstanceRow<Box>> row;
  {
    const script::DomainScope scope(domain);
    row.emplace(addresses);
  }
  // With the script list cleared, the row is what should keep its boxes alive.
  domain.Invoke("Game", "Drop");
  for (int round = 0; round < 2; ++round) {
    domain.Invoke("Game", "Collect");
    test::RunFrames();
  }
  const auto alive = [](const std::vector<std::weak_ptr<Box>>& boxes) {
    return std::ranges::count_if(boxes, [](const auto& box) { return !box.expired(); });
  };
  // Stops the test on failure, since lock would yield null pointers for expired boxes below.
  ASSERT_EQ(alive(inRow), 500);
  // What looks like a reference on a stack can keep a few more.
  EXPECT_LT(alive(outside), 20);

  std::vector<std::shared_ptr<Box>> path;
  for (const auto& box : inRow) path.push_back(box.lock());
  ScriptObject found;
  {
    const script::DomainScope scope(domain);
    // The index maps to itself because path has the order in which the row was built. The result
    // goes into a ScriptObject so that it can be passed to Invoke after the scope ends.
    found = ScriptObject(row->Put(path, [](std::size_t index) { return index; }));
  }
  // 500 distinct instances show that no two places share one. Position 499 holds box 998, as the
  // row has the even numbers only.
  EXPECT_EQ(Text(domain, "Labels", found), "500 500 box 0 box 998");
}

TEST(Callbacks, CrossOnlyWithARegisteredShape) {
  ScriptDomain& domain = Load(R"(
      class Own {}
      static string Four() { return Try(() => Host.Call((a, b, c, d) => {})); }
      static string AsObject() { return Try(() => new Box().payload = (Func<Own, bool>)(x => true)); }
      static string Named() { return Try(() => new Box().payload = (ThreadStart)(() => {})); })");
  // A class defined in script appears in a shape as "interpreted", whatever its name. A named
  // delegate type such as ThreadStart needs a convertor instead of a shape.
  EXPECT_TRUE(Contains(Text(domain, "Four"), "shape (int, int, int, int) are not registered"));
  EXPECT_TRUE(Contains(Text(domain, "AsObject"), "shape (interpreted) -> bool are not"));
  EXPECT_TRUE(Contains(Text(domain, "Named"), "no convertor makes the delegate type ThreadStart"));

  domain.RegisterShape("(int, int, int, int)");
  domain.RegisterShape("(interpreted) -> bool");
  domain.RegisterConvertor("ThreadStart", "()");
  // The same methods now succeed in the domain already loaded, so registration may come after a
  // refused attempt.
  for (const char* method : {"Four", "AsObject", "Named"}) {
    EXPECT_EQ(Text(domain, method), "nothing");
  }
}

TEST(Callbacks, AConvertorMakesTheHostsDelegateAndMindsTheShapeWhenThatIsInvoked) {
  Box::kept = std::make_shared<Box>();
  ScriptDomain& domain = Load(R"(
      static string Hook() { return Try(() => Box.kept.finished = () => Box.kept.label += "x"); })");
  EXPECT_TRUE(Contains(Text(domain, "Hook"), "no convertor makes the delegate type Box.Callback"));

  // A convertor with the wrong parameters is accepted, and so is the assignment; the mismatch
  // appears only when C++ invokes the delegate.
  domain.RegisterConvertor("Box.Callback", "(int)");
  EXPECT_EQ(Text(domain, "Hook"), "nothing");
  EXPECT_TRUE(Contains(ErrorOf(Box::kept->finished), "InvalidCastException"));

  domain.RegisterConvertor("Box.Callback", "()");
  // Hooks again because the field still holds the delegate made by the earlier convertor. The
  // collection that follows checks that the C++ field alone keeps the new one alive.
  Text(domain, "Hook");
  domain.Invoke("Game", "Collect");
  Box::kept->finished();
  EXPECT_EQ(Box::kept->label, "x");
}

TEST(Callbacks, EventsAddAndRemoveHandlersByEquality) {
  Box::kept = std::make_shared<Box>();
  ScriptDomain& domain = Load(R"(
      static void A(int n) { Box.kept.label += "a" + n; }
      static void B(int n) { Box.kept.label += "b" + n; }
      static void Add() { Box.kept.rang += A; Box.kept.rang += B; Box.kept.rang += A; }
      static void Remove() { Box.kept.rang -= A; })");
  for (const char* step : {"Add", "Remove", "Remove", "Remove"}) {
    domain.Invoke("Game", step);
    Box::kept->rang.Emit(1);
    Box::kept->label += " ";
  }
  // Handlers run in the order added. Removing takes the last equal one, so A, B, A becomes A, B
  // and not B, A; the second removal leaves B, and the third finds nothing and changes nothing.
  EXPECT_EQ(Box::kept->label, "a1b1a1 a1b1 b1 b1 ");
}

TEST(GameThreads, MayUseWhatIsMarkedForThemAndCannotEndTheProcess) {
  ScriptDomain& domain = Load(R"(
      static string Work() {
        int sum = 0;
        string refused = null;
        Parallel.For(0, 2000, i => {
          Interlocked.Add(ref sum, Host.CallHere(x => x * 2));
          if (i % 500 == 0) GC.Collect();
        });
        var thread = new Thread(() => { refused = Try(() => Host.Scale(1)); throw new Exception("lost"); });
        thread.Start();
        thread.Join();
        ThreadPool.QueueUserWorkItem(_ => { throw new Exception("pooled"); });
        return sum + " " + refused;
      })");
  // CallHere returns 20 * 2 + 1 = 41, and 2000 rounds of that make 82000. A lost addition or a
  // callback broken by the collections on worker threads would change the sum.
  EXPECT_EQ(Text(domain, "Work"),
            "82000 HostException: Host.Scale can only be used on the main thread");
  EXPECT_EQ(test::CountLogged("game thread: System.Exception: lost"), 1);
  // The first thread was joined, so its log entry can be counted at once. Nothing waits for the
  // pooled item, so this one has to be polled.
  EXPECT_TRUE(test::RunUntil([] { return test::CountLogged("System.Exception: pooled") == 1; }));
}

TEST(ScriptJson, RecordsMapByTheNamesOfTheirMembers) {
  // Integers keep all 64 bits: 9007199254740993 is 2^53 + 1, which a double cannot hold. Floats
  // are written in short form, 0.1 and 2.0, and int keys become text. Private fields are left out,
  // unknown names in the input are ignored, and an array that contains its own owner ends in an
  // exception.
  ExpectResults(
      {
          {R"(Json.ToText(new Hero { name = "英", at = new Vec2(0.1f, 2), bag = {{7, "key"}},
                                     friends = new[] {new Hero()} }))",
           R"({"name":"\u82F1","at":{"x":0.1,"y":2.0},"bag":{"7":"key"},"friends":[{"name":null,)"
           R"("at":{"x":0.0,"y":0.0},"bag":{},"friends":null,"Level":0}],"Level":0})"},
          {R"(Json.ToObject<Hero>(@"{""friends"":[{""bag"":{""3"":""x""}}],""extra"":1}").friends[0].bag[3])",
           "x"},
          {"Json.ToText(new { list = new[] {1} })", R"({"list":[1]})"},
          {"Try(() => Json.ToText(Guid.Empty))",
           "InvalidCastException: System.Guid has no members to map"},
          {R"(Json.ToObject<Hero>(@"{""at"":{""x"":1,""y"":2.5}}").at)", "(1, 2.5)"},
          {R"(Json.ToObject<Hero>(@"{""Level"":9007199254740993}").Level)", "9007199254740993"},
          {R"(Json.ToObject<List<object>>("[1, 2.5, null, true]")[1])", "2.5"},
          {R"(Try(() => Json.ToObject<Hero>(@"{""Level"":1.5}")))",
           "InvalidCastException: Hero.Level: Double does not fit System.Int64"},
          {R"(Try(() => Json.ToObject<Hero>("{")).StartsWith("HostException"))", "True"},
          {"Try(() => { var h = new Hero(); h.friends = new[] {h}; Json.ToText(h); })",
           "HostException: the value is nested too deeply, or contains itself"},
      },
      R"(class Hero {
        public string name;
        public Vec2 at;
        public Dictionary<int, string> bag = new Dictionary<int, string>();
        public Hero[] friends;
        public long Level { get; set; }
        int secret;
      })");
}

}  // namespace
