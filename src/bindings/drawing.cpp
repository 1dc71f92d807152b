// Textures, materials and meshes.
#include "platform/gfx/material.h"
#include "platform/gfx/mesh.h"
#include "platform/gfx/render_texture.h"
#include "platform/gfx/shader.h"
#include "platform/script/binding.h"

using namespace engine;

namespace {

using Name = std::string_view;

// The explicit type argument in the Materials table fixes the type that reaches Material::Set, so
// a value bound through Set<int> arrives as an int and not as a float.
template <class Value>
void Set(Material& self, Name name, Value value) {
  // The value is the wrapper's own copy, so it can be moved on; for a texture this hands over the
  // reference instead of counting one more.
  self.Set(name, std::move(value));
}

// The same device for values that belong to no single material. A type can be set from scripts
// once it has its own line under ShaderGlobals; Vec2 has one for materials but none there.
template <class Value>
void SetGlobal(Name name, Value value) {
  ShaderGlobals::Set(name, std::move(value));
}

std::shared_ptr<Texture2D> Decode(ByteView bytes) {
  return std::make_shared<Texture2D>(Image::Decode(bytes, "the game's picture"));
}

// Scripts give the depth before the format, so that a call can leave out the format alone.
std::shared_ptr<RenderTexture> NewTarget(int width, int height, int depthBits, Format format) {
  // The descriptor takes the format before the depth, so the two change places here: (256, 128,
  // 24, f) becomes {256, 128, f, 24}.
  return std::make_shared<RenderTexture>(TargetDescriptor{width, height, format, depthBits});
}

}  // namespace

SCRIPT_BINDINGS(Textures) {
  api.Namespace("Tessary.Engine");
  api.Enum<Filter>("Filter");
  api.Enum<Wrap>("Wrap");
  api.Enum<Format>("Format");

  // The size has a getter and no setter, so a script cannot resize a texture through it; filter
  // and wrap are open to writing.
  api.Class<Texture, Asset>("Texture")
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Field("filter", &Texture::filter)
      .Field("wrap", &Texture::wrap);

  // EncodePng is a method of the texture's image and not of the texture, hence the lambda that
  // goes through image().
  api.Class<Texture2D, Texture>("Texture2D")
      .Constructor<int, int>("(width, height)")
      .Static("Decode(bytes)", Decode)
      .Method("EncodePng", [](Texture2D& self) { return self.image().EncodePng(); })
      .Method("GetPixel(x, y)", &Texture2D::GetPixel)
      .Method("SetPixel(x, y, color)", &Texture2D::SetPixel)
      .Method("Apply", &Texture2D::Apply);

  api.Class<Texture3D, Texture>("Texture3D").Property("depth", &Texture3D::depth);
  api.Class<TextureCube, Texture>("TextureCube");

  // With the defaults, (64, 64) reaches NewTarget as 64, 64, 0 and Format.Default. Read makes a
  // new Texture2D on each call, so a script that reads every frame should keep an eye on how many
  // it holds.
  api.Class<RenderTexture, Texture>("RenderTexture")
      .Constructor("(width, height, depthBits = 0, format = Format.Default)", NewTarget)
      .Method("Read", [](RenderTexture& self) { return std::make_shared<Texture2D>(self.Read()); });

  api.Class<Mesh, Asset>("Mesh");
}

SCRIPT_BINDINGS(Materials) {
  api.Namespace("Tessary.Engine");

  api.Class<Shader, Asset>("Shader").Static("Find(name)", Shader::Find);

  // The setters can share one name because the type of the value tells them apart. A getter has
  // the name as its only argument, so each type of result needs a getter with a name of its own.
  api.Class<Material, Asset>("Material")
      .Constructor<std::shared_ptr<Shader>>("(shader)")
      .Static("FromShader(shaderName)", Material::FromShader)
      .Method("Clone", &Material::Clone)
      .Method("CopyPropertiesFrom(other)", &Material::CopyPropertiesFrom)
      .Property("shader", &Material::shader, &Material::SetShader)
      .Property("queue", &Material::queue, &Material::SetQueue)
      .Method("Set(name, value)", Set<float>)
      .Method("Set(name, value)", Set<int>)
      .Method("Set(name, value)", Set<Vec2>)
      .Method("Set(name, value)", Set<Vec3>)
      .Method("Set(name, value)", Set<Vec4>)
      .Method("Set(name, value)", Set<Color>)
      .Method("Set(name, value)", Set<std::shared_ptr<Texture>>)
      .Method("GetFloat(name)", [](Material& self, Name name) { return self.Get(name).AsFloat(); })
      .Method("GetVector(name)",
              [](Material& self, Name name) { return self.Get(name).AsVector(); })
      .Method("GetColor(name)", [](Material& self, Name name) { return self.Get(name).AsColor(); })
      .Method("GetTexture(name)",
              [](Material& self, Name name) { return self.Get(name).AsTexture(); })
      .Method("SetKeyword(keyword, on)",
              [](Material& self, Name keyword, bool on) { self.SetKeyword(keyword, on); })
      .Method("HasKeyword(keyword)",
              [](Material& self, Name keyword) { return self.HasKeyword(keyword); });

  // Scripts can write the global values here but not read them back: no getter is bound.
  api.StaticClass("ShaderGlobals")
      .Static("Set(name, value)", SetGlobal<float>)
      .Static("Set(name, value)", SetGlobal<Vec4>)
      .Static("Set(name, value)", SetGlobal<Color>)
      .Static("Set(name, value)", SetGlobal<std::shared_ptr<Texture>>)
      .Static("SetKeyword(keyword, on)",
              [](Name keyword, bool on) { ShaderGlobals::SetKeyword(keyword, on); });
}
