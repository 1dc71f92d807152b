// The values that cross the border by copy. Their fields are laid out as the host's are.
using System;

namespace Tessary.Engine {
  public struct Vec2 {
    public float x, y;

    public Vec2(float x, float y) { this.x = x; this.y = y; }

    public static readonly Vec2 Zero = new Vec2(0, 0), One = new Vec2(1, 1);
    public float Length { get { return (float)Math.Sqrt(Dot(this, this)); } }
    public Vec2 Normalized { get { return Length > 0 ? this / Length : Zero; } }

    public static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    public static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    public static Vec2 operator +(Vec2 a, Vec2 b) { return new Vec2(a.x + b.x, a.y + b.y); }
    public static Vec2 operator -(Vec2 a, Vec2 b) { return new Vec2(a.x - b.x, a.y - b.y); }
    public static Vec2 operator -(Vec2 a) { return a * -1; }
    public static Vec2 operator *(Vec2 a, float k) { return new Vec2(a.x * k, a.y * k); }
    public static Vec2 operator /(Vec2 a, float k) { return new Vec2(a.x / k, a.y / k); }
    public override string ToString() { return FormattableString.Invariant($"({x}, {y})"); }
  }

  public struct Vec3 {
    public float x, y, z;

    public Vec3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
    public Vec3(Vec2 xy, float z) : this(xy.x, xy.y, z) {}

    public static readonly Vec3 Zero = new Vec3(0, 0, 0), One = new Vec3(1, 1, 1);
    public Vec2 XY { get { return new Vec2(x, y); } }
    public float Length { get { return (float)Math.Sqrt(Dot(this, this)); } }
    public Vec3 Normalized { get { return Length > 0 ? this / Length : Zero; } }

    public static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    public static Vec3 Cross(Vec3 a, Vec3 b) {
      return new Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    public static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    public static Vec3 operator +(Vec3 a, Vec3 b) { return new Vec3(a.x + b.x, a.y + b.y, a.z + b.z); }
    public static Vec3 operator -(Vec3 a, Vec3 b) { return new Vec3(a.x - b.x, a.y - b.y, a.z - b.z); }
    public static Vec3 operator -(Vec3 a) { return a * -1; }
    public static Vec3 operator *(Vec3 a, float k) { return new Vec3(a.x * k, a.y * k, a.z * k); }
    public static Vec3 operator /(Vec3 a, float k) { return new Vec3(a.x / k, a.y / k, a.z / k); }
    public override string ToString() { return FormattableString.Invariant($"({x}, {y}, {z})"); }
  }

  public struct Vec4 {
    public float x, y, z, w;

    public Vec4(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

    public override string ToString() { return FormattableString.Invariant($"({x}, {y}, {z}, {w})"); }
  }

  public struct Quat {
    public float x, y, z, w;

    public Quat(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

    public static readonly Quat Identity = new Quat(0, 0, 0, 1);

    public static Quat AroundAxis(Vec3 axis, float degrees) {
      double half = degrees * Math.PI / 360;
      Vec3 v = axis.Normalized * (float)Math.Sin(half);
      return new Quat(v.x, v.y, v.z, (float)Math.Cos(half));
    }

    // Turns by b, then by a.
    public static Quat operator *(Quat a, Quat b) {
      Vec3 u = new Vec3(a.x, a.y, a.z), v = new Vec3(b.x, b.y, b.z);
      Vec3 axis = v * a.w + u * b.w + Vec3.Cross(u, v);
      return new Quat(axis.x, axis.y, axis.z, a.w * b.w - Vec3.Dot(u, v));
    }
    public static Vec3 operator *(Quat q, Vec3 v) {
      var axis = new Vec3(q.x, q.y, q.z);
      Vec3 twice = Vec3.Cross(axis, v) * 2;
      return v + twice * q.w + Vec3.Cross(axis, twice);
    }
    public override string ToString() { return FormattableString.Invariant($"({x}, {y}, {z}, {w})"); }
  }

  public struct Color {
    public float r, g, b, a;

    public Color(float r, float g, float b, float a = 1) { this.r = r; this.g = g; this.b = b; this.a = a; }

    public static readonly Color White = new Color(1, 1, 1), Black = new Color(0, 0, 0);

    public override string ToString() { return FormattableString.Invariant($"({r}, {g}, {b}, {a})"); }
  }

  public struct Rect {
    public float x, y, width, height;

    public Rect(float x, float y, float width, float height) {
      this.x = x;
      this.y = y;
      this.width = width;
      this.height = height;
    }

    public override string ToString() {
      return FormattableString.Invariant($"({x}, {y}, {width}, {height})");
    }
  }
}
