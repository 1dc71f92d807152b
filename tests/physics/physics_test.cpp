/*
 * Puts small figures into a scene, runs it for some time and checks where they end up and what
 * their listeners heard. Wall builds an object with a collider and a Witness, Crate adds a body to
 * a unit square, and the Witness turns contact callbacks into short texts such as "hit ground".
 * The first test stands apart and checks the triangles that fill an outline.
 */
#include <cmath>
#include <functional>
#include <set>

#include "platform/base/describe.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/triangulate.h"
#include "platform/scene/scene.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using namespace test;
using Events = std::vector<std::string>;

// Records its events, with a run of equal ones as one.
class Witness : public SceneComponent, public ContactListener {
  ENGINE_CLASS(Witness, SceneComponent)

 public:
  Events events;
  Collision last;
  std::function<void(Collider&)> onBegin;

 private:
  void OnCollisionBegin(const Collision& collision) override {
    last = collision;
    Begin("hit", *collision.other);
  }
  void OnCollisionStay(const Collision& collision) override { Note("rests", *collision.other); }
  void OnCollisionEnd(const Collision& collision) override { Note("parted", *collision.other); }
  void OnTriggerBegin(Collider& other) override { Begin("entered", other); }
  void OnTriggerStay(Collider& other) override { Note("inside", other); }
  void OnTriggerEnd(Collider& other) override { Note("left", other); }

  // The event is stored before onBegin runs, so it is kept even when that throws or destroys the
  // other object.
  void Begin(const std::string& what, Collider& other) {
    events.push_back(what + " " + other.object().name());
    if (onBegin) onBegin(other);
  }
  // Compares with the last event only: a Witness that rests on two objects at once may record them
  // alternately, while a run on one object stays a single entry.
  void Note(const std::string& what, const Collider& other) {
    const std::string event = what + " " + other.object().name();
    if (events.empty() || events.back() != event) events.push_back(event);
  }
};
ENGINE_DESCRIBE(Witness) {}

const std::vector<Vec2> kSquare{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
// Open at the top, with its floor at y = 0.
const std::vector<Vec2> kCup{{-3, -1}, {-3, 4}, {-2, 4}, {-2, 0}, {2, 0}, {2, 4}, {3, 4}, {3, -1}};

template <class Shape>
Shape& Wall(const std::string& name, std::vector<Vec2> points) {
  SceneObject& object = SceneObject::Create(name);
  object.AddComponent<Witness>();
  auto& collider = object.AddComponent<Shape>();
  collider.SetPoints(std::move(points));
  return collider;
}

// The square reaches 0.5 from its centre, so a crate at rest on a floor at 0 has y = 0.5. The
// depth of 7 shows whether the physics leaves z alone.
SceneObject& Crate(Vec2 position, float gravityScale = 1) {
  SceneObject& crate = Wall<PolygonCollider>("crate", kSquare).object();
  crate.transform().SetPosition({position, 7});
  crate.AddComponent<PhysicsBody>().gravityScale = gravityScale;
  return crate;
}

const Events& EventsOf(const SceneObject& object) { return object.GetComponent<Witness>()->events; }

std::vector<Vec2> Circle(float radius, int count) {
  std::vector<Vec2> points;
  for (int i = 0; i <= count; ++i) {
    // The remainder brings the last point back to angle 0, so it equals the first exactly, without
    // the rounding of a full turn. A count of 72 gives 73 points.
    const float angle = 2 * kPi * static_cast<float>(i % count) / count;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

TEST(Triangulate, FillsExactlyTheOutline) {
  // The cup's area is its 6 by 5 frame less the 4 by 4 hollow: 30 - 16 = 14. Repeated points and
  // points on a straight side must add nothing.
  const std::pair<std::vector<Vec2>, float> cases[] = {
      {kSquare, 1},
      {kCup, 14},
      {Circle(1, 500), kPi},
      {{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
      {{{0, 0}, {1, 1}, {2, 2}}, 0},
      {{{0, 0}, {1, 1}}, 0},
      {{}, 0}};
  for (const auto& [outline, expected] : cases) {
    float area = 0;
    for (const Triangle& triangle : Triangulate(outline)) {
      // With positive areas only, an overlap cannot cancel out in the sum, and an outline without
      // area has to give no triangles at all.
      EXPECT_GT(SignedArea(triangle), 0);
      area += SignedArea(triangle);
    }
    EXPECT_NEAR(area, expected, 1e-3) << outline.size() << " points";
  }
}

TEST(Physics, ABodyLandsOnAnEdgeOfManyPointsAndBothHearOfItOnce) {
  std::vector<Vec2> line;
  for (int i = -100; i <= 100; ++i) line.emplace_back(i * 0.1F, 0);
  SceneObject& ground = Wall<EdgeCollider>("ground", line).object();
  SceneObject& crate = Crate({0, 2});

  RunFor(2);
  EXPECT_NEAR(crate.transform().position().y, 0.5, 0.03);
  EXPECT_EQ(crate.transform().position().z, 7);
  const Collision& landing = crate.GetComponent<Witness>()->last;
  EXPECT_GT(landing.normal.y, 0.9);
  EXPECT_NEAR(landing.point.y, 0, 0.05);
  EXPECT_LT(ground.GetComponent<Witness>()->last.normal.y, -0.9);

  crate.GetComponent<PhysicsBody>()->velocity = {0, 8};
  RunFor(0.2);
  EXPECT_EQ(EventsOf(crate), (Events{"hit ground", "rests ground", "parted ground"}));
  EXPECT_EQ(EventsOf(ground), (Events{"hit crate", "rests crate", "parted crate"}));
}

TEST(Physics, AConcavePolygonIsHollowAndFollowsItsScaleAndPoints) {
  auto& cup = Wall<PolygonCollider>("cup", kCup);
  // The -1 mirrors the cup and so reverses the turn of its outline; the 2 lifts the rim from 4 to
  // 8 and leaves the floor at 0. The crates therefore rest at 0.5 and at 8 + 0.5.
  cup.transform().SetLocalScale({-1, 2, 1});
  SceneObject& inside = Crate({0, 10});
  SceneObject& onRim = Crate({2.5, 10});

  RunFor(3);
  EXPECT_NEAR(inside.transform().position().y, 0.5, 0.03);
  EXPECT_NEAR(onRim.transform().position().y, 8.5, 0.03);

  cup.SetPoints({});
  RunFor(1);
  EXPECT_LT(inside.transform().position().y, -3);
  EXPECT_EQ(EventsOf(inside).back(), "parted cup");
}

TEST(Physics, ATriggerReportsAFigureThatIsMovedThroughItAndStopsNothing) {
  auto& zone = Wall<PolygonCollider>("zone", Circle(2, 72));
  zone.isTrigger = true;
  SceneObject& figure = SceneObject::Create("figure");
  figure.AddComponent<Witness>();
  figure.AddComponent<PhysicsBody>().gravityScale = 0;
  // The collider sits on a child and the body on its parent: the figure hears of the zone, while
  // the zone hears of "feet", the collider's own object.
  Wall<PolygonCollider>("feet", kSquare).object().SetParent(&figure);

  for (float x = -4; x <= 4; x += 0.25F) {
    figure.transform().SetPosition({x, 0, 0});
    RunFrames(2);
    EXPECT_EQ(figure.transform().position(), Vec3(x, 0, 0));
  }
  EXPECT_EQ(EventsOf(figure), (Events{"entered zone", "inside zone", "left zone"}));
  EXPECT_EQ(EventsOf(zone.object()), (Events{"entered feet", "inside feet", "left feet"}));
}

TEST(Physics, AListenerMayDestroyWhatItTouchesOrThrow) {
  for (const char* name : {"coin", "gem"}) Wall<PolygonCollider>(name, kSquare).isTrigger = true;
  SceneObject& crate = Crate({0, 0}, 0);
  // Runs inside the contact callback. Destroying the trigger there must still bring its "left"
  // event, and the throw must be logged without keeping the other trigger from being reported.
  crate.GetComponent<Witness>()->onBegin = [](Collider& other) {
    other.object().DestroyNow();
    throw Error("pocket full");
  };

  RunFor(0.2);
  const Events& events = EventsOf(crate);
  EXPECT_EQ(std::multiset(events.begin(), events.end()),
            (std::multiset<std::string>{"entered coin", "left coin", "entered gem", "left gem"}));
  EXPECT_EQ(CountLogged("pocket full"), 2);
}

TEST(Physics, ABodyTipsOverAnEdgeUnlessItsRotationIsFixed) {
  Wall<EdgeCollider>("ledge", {{-9, 0}, {0, 0}});
  Wall<EdgeCollider>("ledge", {{10, 0}, {20, 0}});
  // The centre lies 0.3 beyond the ledge's end at 0, so the crate's weight tips it over. The fixed
  // crate overhangs its own ledge, which ends at 20, by as much.
  SceneObject& free = Crate({0.3, 0.6});
  SceneObject& fixed = Crate({20.3, 0.6});
  fixed.GetComponent<PhysicsBody>()->fixedRotation = true;
  fixed.GetComponent<PhysicsBody>()->mass = 40;

  RunFor(0.6);
  EXPECT_LT(free.transform().right().y, -0.2);
  EXPECT_NEAR(fixed.transform().right().y, 0, 1e-5);
  EXPECT_NEAR(fixed.transform().position().y, 0.5, 0.03);
}

TEST(Physics, AFineOutlineMayLieFarFromItsBody) {
  Wall<EdgeCollider>("ground", {{0, -2}, {9000, -2}});
  // Near 8000 neighbouring floats are about 0.0005 apart, and the outline's points only about
  // 0.03. With radius 1 over a ground at -2, the ball has to rest at -1 at each distance.
  for (const float distance : {30.0F, 700.0F, 8000.0F}) {
    SceneObject& figure = SceneObject::Create("figure");
    figure.AddComponent<PhysicsBody>();
    SceneObject& ball = Wall<PolygonCollider>("ball", Circle(1, 200)).object();
    ball.SetParent(&figure);
    ball.transform().SetLocalPosition({distance, 0, 0});
    RunFor(1.5);
    EXPECT_NEAR(ball.transform().position().y, -1, 0.05) << distance;
    figure.DestroyNow();
  }
}

TEST(Physics, ABodyBelowAnotherFallsOnItsOwn) {
  Wall<EdgeCollider>("ledge", {{-9, 0}, {0, 0}});
  SceneObject& alone = Crate({30, 0});
  SceneObject& child = Crate({20, 0});
  SceneObject& tipping = Crate({0.3, 0.6});
  child.SetParent(&tipping);
  // Set again after the parenting, in world coordinates, so that it starts level with `alone`,
  // whose fall it is compared with.
  child.transform().SetPosition({20, 0, 7});

  RunFor(1);
  EXPECT_LT(tipping.transform().right().y, -0.2);
  EXPECT_NEAR(child.transform().position().x, 20, 1e-2);
  EXPECT_NEAR(child.transform().position().y, alone.transform().position().y, 1e-2);
  EXPECT_NEAR(child.transform().right().y, 0, 1e-3);
}

TEST(Physics, NonsenseDoesNotReachTheSolver) {
  auto& knot = Wall<PolygonCollider>("knot", {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1e-6, 0}});
  // A point that is not a number is refused at once by SetPoints. The zero, huge, infinite and NaN
  // values below are set without an error being expected, and must neither log one nor spoil a
  // position during the run.
  EXPECT_TRUE(Contains(ErrorOf([&] { knot.SetPoints({{NAN, 0}}); }), "cannot have the point"));
  Wall<EdgeCollider>("dot", {{1, 1}, {1, 1}});
  Crate({0, 1}).transform().SetLocalScale(Vec3(0));
  Crate({NAN, 1});
  Crate({1, 1}).transform().SetLocalScale(Vec3(1e20F));
  auto& wild = *Crate({1, 2}, NAN).GetComponent<PhysicsBody>();
  wild.velocity = {INFINITY, 0};
  wild.mass = -1;

  RunFor(1);
  EXPECT_TRUE(std::isfinite(wild.transform().position().x));
  EXPECT_TRUE(LoggedErrors().empty());
}

}  // namespace
}  // namespace engine
