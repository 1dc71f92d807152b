/*
 * Writes a command as one line of text for messages and tests. ToText lets std::visit pick the
 * Writer overload for the command's type, and that overload joins a verb to the pieces that the
 * Text overloads make from targets, values, materials and descriptors. Nothing is looked up in the
 * executor, so a temporary target appears by name even when nobody has taken it.
 */
#include "platform/gfx/commands.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Text(const TargetId& target) {
  if (target.isCamera()) return "camera";
  if (!target.texture()) return target.temporary().name();
  return fmt::format("texture {}x{}", target.texture()->width(), target.texture()->height());
}

std::string Text(const ShaderValue& value) {
  const ShaderValue::Storage& storage = value.storage();
  if (const auto* v = std::get_if<Vec4>(&storage))
    return fmt::format("({}, {}, {}, {})", v->x, v->y, v->z, v->w);
  // Going through TargetId gives a texture the same wording as a target, and a null one is
  // described as the black texture that TargetId puts in its place.
  if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&storage))
    return Text(TargetId(*texture));
  if (std::holds_alternative<Mat4>(storage)) return "matrix";
  // A count of zero means that the value is no list and falls through to the single number. Eight
  // floats and no vectors give "list of 8".
  if (const std::size_t count = value.AsFloats().size() + value.AsVectors().size())
    return fmt::format("list of {}", count);
  return fmt::format("{}", value.AsFloat());
}

std::string Text(const MaterialState& material, int pass) {
  const std::string shader = material.shader ? material.shader->shaderName() : "no shader";
  return pass == kAllPasses ? shader : fmt::format("{} pass {}", shader, pass);
}

// The depth part brings its own leading space, so a target without depth ends cleanly after the
// filter.
std::string Text(const TargetDescriptor& target) {
  return fmt::format("{}x{} {} {}{}", target.width, target.height, EnumName(target.format),
                     target.filter == Filter::Point ? "point" : "bilinear",
                     target.depthBits > 0 ? fmt::format(" depth {}", target.depthBits) : "");
}

struct Writer {
  std::string operator()(const command::TakeTemporary& c) {
    return "take " + c.name.name() + " " + Text(c.descriptor);
  }
  std::string operator()(const command::ReleaseTemporary& c) { return "release " + c.name.name(); }
  std::string operator()(const command::SetTarget& c) { return "target " + Text(c.target); }
  std::string operator()(const command::Clear& c) {
    // The colour is wrapped as a ShaderValue to reuse the vector format. With neither colour nor
    // depth the line is just "clear".
    return "clear" + (c.color ? " " + Text(ShaderValue(*c.color)) : "") + (c.depth ? " depth" : "");
  }
  std::string operator()(const command::Blit& c) {
    const std::string through = c.material ? " with " + Text(*c.material, c.pass) : "";
    return "blit " + Text(c.source) + " -> " + Text(c.destination) + through;
  }
  std::string operator()(const command::DrawMesh& c) {
    // Unlike a blit, a mesh draw is recorded with a material snapshot every time, so there is no
    // null case here.
    return "draw " + Text(*c.material, c.options.pass);
  }
  std::string operator()(const command::SetGlobal& c) {
    return "global " + c.name.name() + " = " + Text(c.value);
  }
  std::string operator()(const command::Publish& c) {
    return "publish " + c.name.name() + " = " + Text(c.target);
  }
  std::string operator()(const command::SetKeyword& c) {
    return "keyword " + c.keyword.name() + (c.on ? " on" : " off");
  }
  std::string operator()(const command::BeginScope& c) { return "begin " + c.name; }
  std::string operator()(const command::EndScope&) { return "end"; }
};

}  // namespace

// A new alternative in Command needs its own overload in Writer, or this does not compile.
std::string ToText(const Command& command) { return std::visit(Writer(), command); }

}  // namespace engine
