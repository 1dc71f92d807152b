/*
 * Each step copies the scene into a Box2D world, runs the solver and copies the result back.
 * Bodies take up their transforms, outlines attach their pieces to a carrier, and only then are
 * mass and velocity set, because the mass is spread over those pieces. Afterwards the objects move
 * and the touches go to the contact tracker. Outlines share ownership of their carrier, so a
 * solver body lives until the last outline has left it.
 */
#include "platform/physics/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <list>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/triangulate.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"

namespace engine::simulation {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The solver aborts on numbers that are not finite and on pieces without extent.
constexpr float kWorldLimit = 1e6F;
constexpr float kSmallestArea = 1e-6F;
constexpr float kShortestEdge = 1e-4F;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }
// NaN fails both comparisons, so this also turns away whatever is not finite.
bool InWorld(Vec2 v) { return std::abs(v.x) < kWorldLimit && std::abs(v.y) < kWorldLimit; }
// NaN is not greater than `lowest` and so becomes `lowest`; infinity becomes kWorldLimit.
float AtLeast(float lowest, float value) {
  return value > lowest ? std::min(value, kWorldLimit) : lowest;
}

// A transform as far as the solver knows it.
struct Pose {
  // The angle is that of the local x axis as seen in the xy plane: a quarter turn about z takes it
  // to (0, 1), which gives pi / 2.
  static Pose Of(const Transform& transform) {
    const Vec3 right = transform.rotation() * Vec3(1, 0, 0);
    return {Vec2(transform.position()), std::atan2(right.y, right.x)};
  }

  bool operator==(const Pose&) const = default;

  Vec2 position{0};
  float radians = 0;
};

// From a collider's local space to its body's, which has no scale.
struct Placement {
  // The matrix columns are the collider's axes in the world, scale included. Turning them back by
  // the body's angle leaves them in the body's space. For a body at (5, 0) turned by 90 degrees
  // and a collider at (5, 2), the offset (0, 2) becomes the origin (2, 0).
  static Placement Between(const Transform& collider, const Pose& body) {
    const Mat4 toWorld = collider.localToWorld();
    const auto unturn = [turn = b2Rot(body.radians)](Vec2 v) {
      return FromSolver(b2MulT(turn, ToSolver(v)));
    };
    return {unturn(Vec2(toWorld[0])), unturn(Vec2(toWorld[1])),
            unturn(Vec2(collider.position()) - body.position)};
  }

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }

  // A turning body changes these by rounding alone, which is no reason to build its shapes again.
  bool IsNear(const Placement& other) const {
    // Relative to the axis, so a scale of 100 tolerates a difference of 0.01. The origin has a
    // fixed tolerance instead.
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= 1e-4F * glm::length(a); };
    return near(x, other.x) && near(y, other.y) && glm::distance(origin, other.origin) <= 1e-4F;
  }

  Vec2 x{0}, y{0}, origin{0};
};

// The solver's body for a PhysicsBody, or for a collider that has none.
class Carrier {
 public:
  Carrier(b2World& world, SceneObject& object, b2BodyType type) : object_(object) {
    b2BodyDef definition;
    definition.type = type;
    body_ = world.CreateBody(&definition);
  }
  ~Carrier() { body_->GetWorld()->DestroyBody(body_); }
  Carrier(const Carrier&) = delete;
  Carrier& operator=(const Carrier&) = delete;

  void FollowTransform() {
    const Pose pose = Pose::Of(object_->transform());
    // Only a transform changed from outside gets past this, as MoveTransform records what it
    // wrote. A new solver body lies at zero, just like the initial `pose_`. A pose that the solver
    // cannot take leaves the body where it was.
    if (pose == pose_ || !InWorld(pose.position) || !std::isfinite(pose.radians)) return;
    pose_ = pose;
    body_->SetTransform(ToSolver(pose.position), pose.radians);
  }

  void MoveTransform() {
    Transform& transform = object_->transform();
    // Not from `pose_`: a body above this one may have turned the transform since.
    const float turn = glm::degrees(body_->GetAngle() - Pose::Of(transform).radians);
    transform.SetPosition(Vec3(FromSolver(body_->GetPosition()), transform.position().z));
    // Only the difference is applied, about the world's z axis, so an object tilted out of the
    // plane keeps its tilt. A body at 30 degrees over a transform at 20 turns it by 10.
    transform.SetRotation(glm::normalize(FromEuler({0, 0, turn}) * transform.rotation()));
    // Read back rather than taken from the body, so that rounding in the transform does not look
    // like a move at the next step.
    pose_ = Pose::Of(transform);
  }

  b2Body& body() const { return *body_; }
  const Pose& pose() const { return pose_; }
  const Handle<SceneObject>& object() const { return object_; }

 private:
  Handle<SceneObject> object_;
  b2Body* body_;
  Pose pose_;
};

// The pieces of one collider.
class Outline {
 public:
  explicit Outline(Collider& collider) : collider_(collider) {}
  // Runs before the members go, while `carrier_` still keeps the body of these pieces alive.
  ~Outline() { Clear(); }
  Outline(const Outline&) = delete;
  Outline& operator=(const Outline&) = delete;

  static const Outline& Of(b2Fixture& piece) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps user data as an integer.
    return *reinterpret_cast<const Outline*>(piece.GetUserData().pointer);
  }

  void Follow(std::shared_ptr<Carrier> carrier) {
    const auto placement = Placement::Between(collider_->transform(), carrier->pose());
    const Settings settings{collider_->revision(), collider_->isTrigger,
                            AtLeast(0, collider_->friction), AtLeast(0, collider_->bounciness)};
    // Building pieces anew discards their contacts in the solver, so it happens only after a real
    // change.
    if (carrier == carrier_ && settings == settings_ && placement.IsNear(placement_)) return;
    // Must come before `carrier_` is replaced, since the pieces belong to the old body.
    Clear();
    carrier_ = std::move(carrier);
    settings_ = settings;
    placement_ = placement;
    const auto inWorld = [&placement](Vec2 point) { return InWorld(placement(point)); };
    // One point out of range leaves the whole outline without pieces. The settings are already
    // recorded, so it is not tried again until something changes.
    if (!std::all_of(collider_->points().begin(), collider_->points().end(), inWorld)) return;
    collider_->isFilled() ? AddTriangles() : AddEdges();
    carrier_->body().ResetMassData();  // to nothing, so that SetMass spreads it anew
  }

  const Handle<Collider>& collider() const { return collider_; }
  const std::shared_ptr<Carrier>& carrier() const { return carrier_; }

 private:
  struct Settings {
    unsigned revision = 0;
    bool trigger = false;
    float friction = 0;
    float bounciness = 0;

    bool operator==(const Settings&) const = default;
  };

  void AddEdges() {
    const std::vector<Vec2>& points = collider_->points();
    // Starts at the second point, so none or one adds nothing, and the last point is not joined to
    // the first.
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = placement_(points[i - 1]);
      const Vec2 to = placement_(points[i]);
      if (glm::distance(from, to) < kShortestEdge) continue;
      b2EdgeShape edge;
      edge.SetTwoSided(ToSolver(from), ToSolver(to));
      Add(edge);
    }
  }

  void AddTriangles() {
    for (Triangle corners : Triangulate(collider_->points())) {
      for (Vec2& corner : corners) corner = placement_(corner);
      if (SignedArea(corners) < 0) std::swap(corners[0], corners[1]);  // a mirrored object
      // Measured after placement, so the object's scale counts: a right triangle with legs of
      // 0.001 has an area of 5e-7 and is left out.
      if (SignedArea(corners) < kSmallestArea) continue;
      // Filled in by hand, because b2PolygonShape::Set refuses corners that lie close together.
      b2PolygonShape triangle;
      triangle.m_count = 3;
      triangle.m_centroid = ToSolver((corners[0] + corners[1] + corners[2]) / 3.0F);
      for (int i = 0; i < 3; ++i) {
        // With counter-clockwise corners the outside lies to the right of each side: the side (1,
        // 0) gets the normal (0, -1).
        const Vec2 side = glm::normalize(corners[(i + 1) % 3] - corners[i]);
        triangle.m_vertices[i] = ToSolver(corners[i]);
        triangle.m_normals[i] = {side.y, -side.x};
      }
      Add(triangle);
    }
  }

  void Add(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = settings_.trigger;
    definition.friction = settings_.friction;
    definition.restitution = settings_.bounciness;
    // Outline::Of reads this back, so an outline must keep its address for as long as it has
    // pieces.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    pieces_.push_back(carrier_->body().CreateFixture(&definition));
  }

  void Clear() {
    // The body lists its newest piece first, so this order finds each at once.
    for (; !pieces_.empty(); pieces_.pop_back()) carrier_->body().DestroyFixture(pieces_.back());
  }

  Handle<Collider> collider_;
  std::shared_ptr<Carrier> carrier_;
  std::vector<b2Fixture*> pieces_;
  Settings settings_;
  Placement placement_;
};

// The shapes decide how the mass is spread, and the component how much there is. The pieces have no
// density, because the solver aborts when the inertia that it works out for a small piece far from
// the body's origin is lost in rounding.
void SetMass(b2Body& body, float mass) {
  // Follow resets the mass to zero after building pieces, and Configure asks for at least 1e-4, so
  // an equal mass means that the spread is still right.
  if (body.GetMass() == mass) return;
  double area = 0;
  double inertia = 0;
  glm::dvec2 moment{0};
  for (const b2Fixture* piece = body.GetFixtureList(); piece; piece = piece->GetNext()) {
    b2MassData part;
    piece->GetShape()->ComputeMass(&part, /*density=*/1);
    area += part.mass;
    inertia += part.I;
    moment += glm::dvec2(FromSolver(part.center) * part.mass);
  }
  // Edges have no area. A body with nothing else keeps its centre at the origin and an inertia of
  // zero, so collisions do not turn it.
  b2MassData whole{.mass = mass, .center = {0, 0}, .I = 0};
  if (area > 0) {
    constexpr double kAboveRounding = 1 + 1e-5;
    whole.center = ToSolver(moment / area);
    // Box2D subtracts mass times the squared distance of the centre from this inertia and asserts
    // that something is left. With the centre 100 units away the floor is 10000.1 per unit of
    // mass, just above the 10000 taken off.
    const double least = whole.center.LengthSquared() * kAboveRounding;
    whole.I = static_cast<float>(mass * std::max(inertia / area, least));
  }
  body.SetMassData(&whole);
}

int DepthOf(const SceneObject& object) {
  return object.parent() ? DepthOf(*object.parent()) + 1 : 0;
}

class World {
 public:
  // Walls may be moved by hand at any time, which would not wake a sleeping body.
  World() { world_.SetAllowSleeping(false); }

  void Add(Collider& collider) { outlines_.emplace_back(collider); }

  void Remove(const Collider& collider) {
    // Destroying the outline takes its pieces out of the solver before the listeners hear of the
    // end.
    outlines_.remove_if([&](const Outline& outline) { return outline.collider() == &collider; });
    contacts_.Release(collider);
  }

  void Add(PhysicsBody& body) {
    bodies_.push_back({body, std::make_shared<Carrier>(world_, body.object(), b2_dynamicBody)});
  }

  void Remove(const PhysicsBody& body) {
    // Outlines may still hold the carrier; they let go of it when they next look for one.
    std::erase_if(bodies_, [&body](const Body& each) { return each.component == &body; });
  }

  void Step(float seconds) {
    // Walls never meet each other, so without bodies the solver can rest, and the empty list ends
    // whatever was still touching.
    if (bodies_.empty()) return contacts_.Update({});
    for (const Body& body : bodies_) body.carrier->FollowTransform();
    // Needs the poses that the line above has brought up to date.
    for (Outline& outline : outlines_) outline.Follow(CarrierFor(outline));
    for (const Body& body : bodies_) Configure(body.carrier->body(), *body.component);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    MoveObjects();
    // Within a step listeners run only here, when the loops over bodies, outlines and solver
    // contacts are over, so they may add or remove components.
    contacts_.Update(Touching());
  }

 private:
  struct Body {
    Handle<PhysicsBody> component;
    std::shared_ptr<Carrier> carrier;
  };

  static void Configure(b2Body& body, const PhysicsBody& component) {
    constexpr float kLightest = 1e-4F;
    // Comes before SetMass, because Box2D resets the mass data when this flag changes.
    body.SetFixedRotation(component.fixedRotation);
    body.SetGravityScale(std::isfinite(component.gravityScale) ? component.gravityScale : 0);
    SetMass(body, AtLeast(kLightest, component.mass));
    // The component's velocity overrules the solver's at each step. The spin is not written, so it
    // carries on inside the solver.
    body.SetLinearVelocity(ToSolver(InWorld(component.velocity) ? component.velocity : Vec2(0)));
  }

  // Parents first, since moving an object drags along those below it.
  void MoveObjects() {
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const Body& a, const Body& b) {
      return DepthOf(a.component->object()) < DepthOf(b.component->object());
    });
    for (const Body& body : bodies_) {
      body.carrier->MoveTransform();
      body.component->velocity = FromSolver(body.carrier->body().GetLinearVelocity());
    }
  }

  std::shared_ptr<Carrier> CarrierFor(const Outline& outline) {
    SceneObject& own = outline.collider()->object();
    for (SceneObject* object = &own; object; object = object->parent()) {
      const PhysicsBody* component = object->GetComponent<PhysicsBody>();
      // A disabled PhysicsBody is not in `bodies_`, so the search passes it by and goes on to the
      // parents.
      if (!component) continue;
      for (const Body& body : bodies_) {
        if (body.component == component) return body.carrier;
      }
    }
    std::shared_ptr<Carrier> wall = outline.carrier();
    // An outline that has lost its PhysicsBody still holds that dynamic body and needs a static
    // one instead. A wall it already has is used again, which spares its pieces.
    if (!wall || wall->body().GetType() != b2_staticBody)
      wall = std::make_shared<Carrier>(world_, own, b2_staticBody);
    wall->FollowTransform();
    return wall;
  }

  std::vector<Touch> Touching() {
    const auto side = [](b2Fixture* piece) {
      const Outline& outline = Outline::Of(*piece);
      return Touch::Side{outline.collider(), outline.carrier()->object()};
    };
    std::vector<Touch> touching;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      // The solver also lists pairs whose bounding boxes merely overlap.
      if (!contact->IsTouching()) continue;
      Touch& touch = touching.emplace_back();
      touch.sides = {side(contact->GetFixtureA()), side(contact->GetFixtureB())};
      touch.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
      // Sensors get no contact points from the solver, so the point and normal of a trigger stay
      // zero.
      if (touch.trigger) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      touch.point = FromSolver(manifold.points[0]);
      // Box2D's normal runs from fixture A to fixture B, the order in which `sides` was filled.
      touch.normal = FromSolver(manifold.normal);
    }
    return touching;
  }

  b2World world_{{0, -9.81F}};
  std::vector<Body> bodies_;
  // A list, because the pieces point at their outlines, which must not move when others come and
  // go.
  std::list<Outline> outlines_;
  ContactTracker contacts_;
};

// Never destroyed, so that components can leave it to the very end.
World& TheWorld() {
  static World& world = *new World;
  return world;
}

const FrameSystem kPhysics(Phase::Physics, [] { TheWorld().Step(Clock::kPhysicsStep); });

}  // namespace

void Add(Collider& collider) { TheWorld().Add(collider); }
void Remove(const Collider& collider) { TheWorld().Remove(collider); }
void Add(PhysicsBody& body) { TheWorld().Add(body); }
void Remove(const PhysicsBody& body) { TheWorld().Remove(body); }

}  // namespace engine::simulation
