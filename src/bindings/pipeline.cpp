// Cameras, renderers, lights, renderer data and volumes.
#include "platform/gfx/material.h"
#include "platform/gfx/render_texture.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/color_lookup.h"
#include "platform/pipeline/light.h"
#include "platform/pipeline/line_renderer.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/particle_renderer.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/pipeline/sprite_renderer.h"
#include "platform/pipeline/volume.h"
#include "platform/script/binding.h"

using namespace engine;

namespace {

// The one gate between a class named by a script and the host's volume types. Get, Find and Add
// all pass through it, so what they hand on has been required to be a VolumeComponent.
const TypeInfo& VolumeClass(const ScriptType& type) {
  return type.RequireHostType(VolumeComponent::StaticType());
}

// Asks the stack and not a particular profile, so it needs no object to be called on.
auto FromStack(const ScriptType& type) { return VolumeStack::Get(VolumeClass(type)); }
// The wrapper exists because a profile searches by host type, while the script call delivers a
// ScriptType.
auto Find(VolumeProfile& self, const ScriptType& type) { return self.Find(VolumeClass(type)); }
auto Add(VolumeProfile& self, const ScriptType& type) { return self.Add(VolumeClass(type)); }

// Binds one script class for each value type. The name has to be passed in, since scripts cannot
// see a template argument: BindParameter<float> with "FloatParameter" gives them a class of that
// name.
template <class T>
void BindParameter(script::Api& api, const char* name) {
  // The chain's type depends on T, so Constructor needs the word template before it; without it
  // the compiler would read the angle bracket as less-than. A parameter made from a value alone
  // gets overrides = false, and writing value later goes through SetValue.
  api.Class<Parameter<T>, VolumeParameter>(name)
      .template Constructor<T, bool>("(value, overrides = false)")
      .Property("value", &Parameter<T>::value, &Parameter<T>::SetValue)
      .Method("Override", &Parameter<T>::Override);
}

// The base is Parameter<T>, so the same T needs a BindParameter line too, as int and float have
// below. That is also where scripts get value and Override from.
template <class T>
void BindClampedParameter(script::Api& api, const char* name) {
  // The limits come after the value, as in (0.5, 0, 1) for a half between 0 and 1. They have
  // getters and no setters, so scripts choose them when they make the parameter.
  api.Class<ClampedParameter<T>, Parameter<T>>(name)
      .template Constructor<T, T, T, bool>("(value, min, max, overrides = false)")
      .Property("min", &ClampedParameter<T>::min)
      .Property("max", &ClampedParameter<T>::max);
}

}  // namespace

SCRIPT_BINDINGS(Cameras) {
  api.Namespace("Tessary.Engine");
  api.Enum<CameraClear>("CameraClear");

  // LayerNamed is a free function and not a member of LayerMask; it is bound under this class so
  // that scripts find it beside Named.
  api.Record<LayerMask>("LayerMask")
      .Static("All", LayerMask::All)
      .Static("Of(layer)", LayerMask::Of)
      .Static("Named(name)", LayerMask::Named)
      .Static("LayerNamed(name)", LayerNamed)
      .Method("Contains(layer)", &LayerMask::Contains)
      .Field("bits", &LayerMask::bits);

  // main calls Camera::Main at each read, so a script that stores the result keeps that camera
  // even if a later read would give another. The pixel size can be read but not set here.
  api.Class<Camera, SceneComponent>("Camera")
      .Static("All", Camera::All)
      .StaticProperty("main", Camera::Main)
      .Method("Render", &Camera::Render)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight)
      .Method("WorldToScreen(world)", &Camera::WorldToScreen)
      .Method("ScreenToWorld(screen)", &Camera::ScreenToWorld)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      .Field("layers", &Camera::layers)
      .Field("volumeLayers", &Camera::volumeLayers)
      .Field("postProcessing", &Camera::postProcessing)
      .Field("order", &Camera::order)
      .Field("stack", &Camera::stack)
      .Field("overlay", &Camera::overlay)
      .Field("target", &Camera::target)
      .Field("rendererData", &Camera::rendererData);

  api.Enum<LightKind>("LightKind");
  api.Class<Light, SceneComponent>("Light")
      .Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);
}

SCRIPT_BINDINGS(Renderers) {
  api.Namespace("Tessary.Engine");

  // The base of the mesh, sprite, line and particle renderers below, which therefore bind just
  // what they add. material, commonMaterial and sortingLayer are written through setters;
  // commonMaterials and sortingOrder are plain fields, so writing them calls nothing on the
  // renderer.
  api.Class<Renderer, SceneComponent>("Renderer")
      .Property("material", &Renderer::material, &Renderer::SetMaterial)
      .Property("commonMaterial", &Renderer::commonMaterial, &Renderer::SetCommonMaterial)
      .Field("commonMaterials", &Renderer::commonMaterials)
      .Property("sortingLayer", &Renderer::sortingLayer, &Renderer::SetSortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder);

  // The mesh sits on a component that is not a Renderer, so a script changes the shape here and
  // the material on the MeshRenderer.
  api.Class<MeshFilter, SceneComponent>("MeshFilter").Field("commonMesh", &MeshFilter::commonMesh);
  api.Class<MeshRenderer, Renderer>("MeshRenderer").Field("color", &MeshRenderer::color);

  // The constructor takes the base class Texture, so a RenderTexture serves as well as a
  // Texture2D. bounds has no setter.
  api.Class<SpriteImage, Asset>("SpriteImage")
      .Constructor<std::shared_ptr<Texture>>("(texture)")
      .Property("bounds", &SpriteImage::bounds)
      .Field("texture", &SpriteImage::texture)
      .Field("area", &SpriteImage::area)
      .Field("pivot", &SpriteImage::pivot)
      .Field("pixelsPerUnit", &SpriteImage::pixelsPerUnit);

  api.Class<SpriteRenderer, Renderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color);

  api.Class<LineRenderer, Renderer>("LineRenderer")
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color);

  // particleCount is a result to read; what a script can steer is the rate and the two colors.
  api.Class<ParticleRenderer, Renderer>("ParticleRenderer")
      .Property("particleCount", &ParticleRenderer::particleCount)
      .Field("rate", &ParticleRenderer::rate)
      .Field("startColor", &ParticleRenderer::startColor)
      .Field("endColor", &ParticleRenderer::endColor);
}

SCRIPT_BINDINGS(Pipeline) {
  api.Namespace("Tessary.Engine");
  api.Enum<RenderPassEvent>("RenderPassEvent");

  // The features in masks_and_light.cpp name this class as their base, so active and Recreate are
  // theirs as well.
  api.Class<RendererFeature, Asset>("RendererFeature")
      .Field("active", &RendererFeature::active)
      .Method("Recreate", &RendererFeature::Recreate);

  // Find goes by the feature's name, unlike Find on a VolumeProfile, which goes by class.
  api.Class<RendererData, Asset>("RendererData")
      .Field("features", &RendererData::features)
      .Method("Find(featureName)", &RendererData::Find)
      .Method("Recreate", &RendererData::Recreate);

  api.Class<PipelineAsset, Asset>("PipelineAsset")
      .Field("rendererData", &PipelineAsset::rendererData)
      .Field("renderScale", &PipelineAsset::renderScale);

  // Both directions go through functions, so assigning asset is a call to SetAsset and not a bare
  // write.
  api.StaticClass("RenderPipeline")
      .StaticProperty("asset", RenderPipeline::asset, RenderPipeline::SetAsset);
}

SCRIPT_BINDINGS(Volumes) {
  api.Namespace("Tessary.Engine");

  api.Class<Volume, SceneComponent>("Volume")
      .Field("profile", &Volume::profile)
      .Field("weight", &Volume::weight)
      .Field("priority", &Volume::priority);

  // Get is bound without an argument list, as Find and Add are below, because its one argument is
  // the class, which arrives as the ScriptType.
  api.StaticClass("VolumeStack").Static("Get", FromStack);

  api.Class<VolumeProfile, Asset>("VolumeProfile")
      .Constructor()
      .Method("Find", Find)
      .Method("Add", Add)
      .Field("components", &VolumeProfile::components);

  // A class has to derive from this one to get through VolumeClass. ColorLookup does so here,
  // ProjShadowVolume in masks_and_light.cpp.
  api.Class<VolumeComponent, Asset>("VolumeComponent")
      .Field("active", &VolumeComponent::active)
      .Method("IsActive", &VolumeComponent::IsActive)
      .Method("OverrideAll", &VolumeComponent::OverrideAll);

  api.Class<ColorLookup, VolumeComponent>("ColorLookup")
      .Field("texture", &ColorLookup::texture)
      .Field("contribution", &ColorLookup::contribution);

  // Holds what does not depend on the value's type, so a script can switch overrides on any
  // parameter without knowing which kind it has. value is missing here because its type differs
  // from one kind to the next.
  api.Class<VolumeParameter>("VolumeParameter")
      .Property("overrides", &VolumeParameter::overrides, &VolumeParameter::SetOverrides);
  BindParameter<bool>(api, "BoolParameter");
  BindParameter<int>(api, "IntParameter");
  BindParameter<float>(api, "FloatParameter");
  BindParameter<Color>(api, "ColorParameter");
  BindParameter<Vec2>(api, "Vec2Parameter");
  BindParameter<Vec3>(api, "Vec3Parameter");
  BindParameter<Vec4>(api, "Vec4Parameter");
  BindParameter<LayerMask>(api, "LayerMaskParameter");
  // The three texture kinds are separate classes, each directly on VolumeParameter. Texture3D
  // derives from Texture, but Texture3DParameter does not derive from TextureParameter.
  BindParameter<std::shared_ptr<Texture>>(api, "TextureParameter");
  BindParameter<std::shared_ptr<Texture3D>>(api, "Texture3DParameter");
  BindParameter<std::shared_ptr<TextureCube>>(api, "CubeMapParameter");
  // These two build on the int and float parameters bound above, so their base classes are already
  // there.
  BindClampedParameter<int>(api, "ClampedIntParameter");
  BindClampedParameter<float>(api, "ClampedFloatParameter");
}
