#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Larger pictures are backdrops, which are never shown small enough to repay the extra memory.
constexpr int kMostPixelsWithMipmaps = 1'500'000;
/// Below this many stored pixels to one on the target, the filter samples only the picture itself.
constexpr float kLeastDensityForMipmaps = 1.41421356f;
/// At amount 1, the distance between the blur's taps as a share of the target's height.
constexpr float kBlurStride = 1.f / 300;
constexpr int kBlurRounds = 2;
/// Once textures of this many bytes have come and gone, as when a scene opens or closes, and then none for a second,
/// the allocator gives back the memory that it holds free: what the loading, the driver and the last scene had lies in
/// pieces between what stays, and it would keep those for good.
constexpr size_t kChurnBeforeTrim = 4 << 20;
constexpr std::int64_t kSettledFrames = 60;
/// A surface that was drawn into outlives its texture this long (2 s at 60 frames a second), and up to this many bytes
/// of them, for the next target of the same size and channels: a scene that opens as another closes, or the blur of the
/// next frame, draws into what was made before rather than have the driver allocate it anew. Kept longer, the surfaces
/// of a screen that was left weigh on the memory of the next one while it loads.
constexpr std::int64_t kSpareFrames = 120;
constexpr size_t kMostSpareBytes = 16 << 20;
/// Mesa's software rasterisers name themselves so.
constexpr std::array kSoftwareRenderers = {"llvmpipe", "softpipe"};

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return std::ranges::any_of(kSoftwareRenderers, [&](const char* one) { return renderer.find(one) != renderer.npos; });
}

GLuint Compile(GLenum kind, const std::string& defines, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::array parts = {"#version 300 es\n", defines.c_str(), source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
  }
  return shader;
}

constexpr const char* kTextured = "#define TEXTURED\n";
/// Around the screen, where the window's shape differs from the screen's.
constexpr Color kBars{0, 0, 0, 1};

std::string DefinesFor(const Paint& paint) {
  std::string defines;
  if (paint.texture) defines += kTextured;
  if (paint.shading == Shading::TwoPictures) defines += "#define TWO_PICTURES\n";
  if (paint.shading == Shading::Shape) defines += "#define SHAPE\n";
  if (paint.shading == Shading::Glyph) defines += "#define GLYPH\n";
  if (paint.repeat) defines += "#define REPEAT\n";
  if (paint.clip.radius > 0) defines += "#define ROUND_CLIP\n";
  if (paint.stencil == Stencil::Write) defines += "#define CUT_OUT\n";
  return defines;
}

/// Names each property of the shader for its source: a value as an element of `values`, a texture as a picture.
std::string DefinesFor(const Shader& shader) {
  std::string defines;
  int values = 0;
  int pictures = 0;
  for (const ShaderProperty& property : shader.Properties()) {
    switch (property.kind) {
      case PropertyKind::Texture:
        defines += fmt::format("#define {} pictures[{}]\n", property.name, pictures++);
        break;
      case PropertyKind::Float:
        defines += fmt::format("#define {} values[{}].x\n", property.name, values++);
        break;
      case PropertyKind::Vector:
        defines += fmt::format("#define {} values[{}]\n", property.name, values++);
        break;
    }
  }
  return defines + fmt::format("#define VALUE_COUNT {}\n", std::max(values, 1));
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T>
void FillBuffer(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetBlend(const Paint& paint) {
  if (paint.stencil == Stencil::Write) return glBlendFunc(GL_ZERO, GL_ONE);
  switch (paint.blend) {
    case Blend::Normal:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add:
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
}

void SetStencil(Stencil stencil) {
  Switch(GL_STENCIL_TEST, stencil != Stencil::Ignore);
  const GLenum test = stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL;
  glStencilFunc(stencil == Stencil::Write ? GL_ALWAYS : test, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Write ? GL_REPLACE : GL_KEEP);
}

/// `origin` is where the target lies in what is drawn into.
void SetScissor(const std::optional<Rect>& box, Vec2 targetSize, Vec2 pixelsPerUnit, glm::ivec2 origin) {
  Switch(GL_SCISSOR_TEST, box.has_value());
  if (!box) return;
  const auto toPixels = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point, Vec2(0), targetSize) * pixelsPerUnit));
  };
  const glm::ivec2 corner = toPixels(box->min);
  const glm::ivec2 size = glm::max(toPixels(box->max) - corner, 0);
  glScissor(origin.x + corner.x, origin.y + corner.y, size.x, size.y);
}

void ResetState() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
}

void ClearTo(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Stretches a whole framebuffer into part of the one that is bound for drawing.
void Blit(GLuint source, glm::ivec2 sourceSize, glm::ivec2 corner, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

/// Scale and offset from a picture's UV to its stored part. Uploaded rows run top to bottom.
Vec4 StoredPart(const Texture& texture) {
  if (texture.IsDrawnInto()) return {1, 1, 0, 0};
  const Rect part = texture.Content();
  const Vec2 scale = Vec2(1, -1) / part.Size();
  return {scale, -Vec2(part.min.x, part.max.y) * scale};
}

}  // namespace

Gpu::Surface::~Surface() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
}

void Gpu::Surface::Swap(Surface& other) noexcept {
  std::swap(texture, other.texture);
  std::swap(framebuffer, other.framebuffer);
  std::swap(stencil, other.stencil);
  std::swap(size, other.size);
  std::swap(channels, other.channels);
  std::swap(hasMipmaps, other.hasMipmaps);
}

void Gpu::Surface::Bind() {
  if (texture != 0) return glBindTexture(GL_TEXTURE_2D, texture);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Gpu::Surface::Upload(const Bitmap& pixels) {
  Bind();
  size = pixels.size;
  const bool rgba = pixels.channels == Bitmap::kRgba;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               pixels.bytes.data());
  if (hasMipmaps) AddMipmaps();
}

void Gpu::Surface::AddMipmaps() {
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  hasMipmaps = true;
}

void Gpu::Surface::DrawInto(glm::ivec2 wantedSize, int wantedChannels) {
  if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  wantedSize = glm::max(wantedSize, 1);
  const bool isResized = size != wantedSize || channels != wantedChannels;
  if (isResized) {
    // Cleared on the GPU rather than uploaded from a blank bitmap, which would cost the first frame its memory.
    Bind();
    size = wantedSize;
    channels = wantedChannels;
    const bool single = channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, size.x, size.y, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // A single channel reads as grey with that alpha, so that it multiplies a colour as a whole.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, single ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, single ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, single ? GL_RED : GL_ALPHA);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glDeleteRenderbuffers(1, &stencil);
    stencil = 0;
  }
  glViewport(0, 0, size.x, size.y);
  if (isResized) {
    glDisable(GL_SCISSOR_TEST);
    ClearTo({0, 0, 0, 0});
  }
}

void Gpu::Surface::ClearStencil() {
  if (stencil == 0) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
}

Gpu::Gpu(std::filesystem::path programFolder) : _programStore(std::move(programFolder)) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DescribeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 4, GL_FLOAT, offsetof(Vertex, local));
  DescribeAttribute(2, 3, GL_FLOAT, offsetof(Vertex, radius));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, borderColor));
  DescribeAttribute(5, 2, GL_FLOAT, offsetof(Vertex, uv2));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  _isSoftware = IsSoftwareRenderer();
}

Gpu::~Gpu() {
  for (void* fence : _passesInFlight) glDeleteSync(static_cast<GLsync>(fence));
  for (const auto& [defines, program] : _programs) glDeleteProgram(program.id);
  for (const auto& [shader, program] : _shaderPrograms) glDeleteProgram(program.id);
  glDeleteProgram(_blurProgram.id);
  glDeleteBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
  glDeleteVertexArrays(1, &_vertexArray);
}

Gpu::Program Gpu::Link(const std::string& defines, const char* vertex, const char* fragment) {
  const std::string sources = defines + '\0' + vertex + '\0' + fragment;
  GLuint id = _programStore.Load(sources);
  if (id == 0) {
    id = glCreateProgram();
    for (const GLuint shader :
         {Compile(GL_VERTEX_SHADER, defines, vertex), Compile(GL_FRAGMENT_SHADER, defines, fragment)}) {
      glAttachShader(id, shader);
      glDeleteShader(shader);
    }
    glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id);
    _programStore.Keep(id, sources);
  }
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "pictures[1]"), 1);
  return {.id = id,
          .targetSize = glGetUniformLocation(id, "targetSize"),
          .stored = glGetUniformLocation(id, "stored"),
          .clipBox = glGetUniformLocation(id, "clipBox"),
          .clipRadius = glGetUniformLocation(id, "clipRadius"),
          .stride = glGetUniformLocation(id, "stride"),
          .values = glGetUniformLocation(id, "values")};
}

const Gpu::Program& Gpu::ProgramWith(const std::string& defines) {
  const auto [entry, isNew] = _programs.try_emplace(defines);
  if (isNew) entry->second = Link(entry->first, shaders::kVertex, shaders::kFragment);
  return entry->second;
}

const Gpu::Program& Gpu::ProgramOf(const Shader& shader) {
  const auto [entry, isNew] = _shaderPrograms.try_emplace(shader.Get());
  if (isNew) {
    const std::string fragment = std::string(shader.Get()->common) + shader.Get()->fragment;
    entry->second = Link(DefinesFor(shader), shaders::kVertex, fragment.c_str());
  }
  return entry->second;
}

Gpu::Surface& Gpu::SurfaceOf(const std::shared_ptr<Texture>& texture) {
  const auto [entry, isNew] = _residents.try_emplace(texture.get());
  Resident& resident = entry->second;
  resident.owner = texture;
  if (texture->IsDrawnInto()) {
    if (isNew) resident.surface.Upload(Bitmap({1, 1}));
  } else if (isNew || resident.revision != texture->Revision()) {
    resident.surface.Upload(texture->Pixels());
    TrimWhenSettled(resident.surface.Bytes());
    resident.revision = texture->Revision();
    texture->OnUploaded();
  }
  // Made from the picture that the GPU holds, and only once it is drawn small: most are shown at their size or larger.
  if (!resident.surface.hasMipmaps && NeedsMipmaps(*texture)) resident.surface.AddMipmaps();
  return resident.surface;
}

bool Gpu::NeedsMipmaps(const Texture& texture) const {
  if (texture.IsDrawnInto() || texture.IsEditable() || !_densities) return false;
  const glm::ivec2 size = glm::round(texture.StoredSize() * texture.Content().Size());
  const auto density = _densities->find(&texture);
  return size.x * size.y <= kMostPixelsWithMipmaps && density != _densities->end() &&
         density->second >= kLeastDensityForMipmaps * std::min(_pixelsPerUnit.x, _pixelsPerUnit.y);
}

Gpu::Surface& Gpu::TargetOf(const std::shared_ptr<Texture>& texture, glm::ivec2 size, int channels) {
  Surface& surface = SurfaceOf(texture);
  if (surface.size != size || surface.channels != channels) {
    if (std::optional<Surface> spare = TakeSpare(size, channels)) surface = std::move(*spare);
  }
  return surface;
}

std::optional<Gpu::Surface> Gpu::TakeSpare(glm::ivec2 size, int channels) {
  size = glm::max(size, 1);
  const auto spare = std::ranges::find_if(
      _spares, [&](const Spare& one) { return one.surface.size == size && one.surface.channels == channels; });
  if (spare == _spares.end()) return std::nullopt;
  Surface surface = std::move(spare->surface);
  _spares.erase(spare);
  surface.DrawInto(size, channels);
  glDisable(GL_SCISSOR_TEST);
  ClearTo({0, 0, 0, 0});  // Nothing of its last owner shows, whether or not the next one clears.
  return surface;
}

void Gpu::KeepSpare(Surface surface) {
  if (surface.framebuffer != 0) _spares.push_back({std::move(surface), FrameNumber()});
}

size_t Gpu::DropOldSpares() {
  const std::int64_t now = FrameNumber();
  size_t kept = 0;
  for (const Spare& spare : _spares) kept += spare.surface.Bytes();
  size_t dropped = 0;
  while (!_spares.empty() && (kept > kMostSpareBytes || now - _spares.front().since >= kSpareFrames)) {
    const size_t bytes = _spares.front().surface.Bytes();
    kept -= bytes;
    dropped += bytes;
    _spares.erase(_spares.begin());
  }
  return dropped;
}

void Gpu::CollectGarbage() {
  size_t freed = 0;
  // Read before looking, so that one that goes meanwhile is found the next time.
  const std::uint64_t gone = Texture::Gone();
  const std::uint64_t rests = Texture::Rests();
  const bool mayHaveGone = std::exchange(_texturesGone, gone) != gone;
  const bool mayRest = std::exchange(_texturesRested, rests) != rests;
  for (auto entry = mayHaveGone || mayRest ? _residents.begin() : _residents.end(); entry != _residents.end();) {
    Surface& surface = entry->second.surface;
    const std::shared_ptr<Texture> owner = entry->second.owner.lock();
    if (!owner) {
      if (surface.framebuffer == 0) freed += surface.Bytes();
      KeepSpare(std::move(surface));
      entry = _residents.erase(entry);
    } else if (owner->IsResting()) {
      // One that was told to rest by others than the renderer: it draws as nothing until it is back, and is then
      // uploaded again.
      freed += surface.Bytes();
      entry = _residents.erase(entry);
    } else {
      ++entry;
    }
  }
  TrimWhenSettled(freed + DropOldSpares());
}

void Gpu::Forget(const Texture& texture) {
  const auto found = _residents.find(&texture);
  if (found == _residents.end()) return;
  TrimWhenSettled(found->second.surface.Bytes());
  _residents.erase(found);
}

size_t Gpu::PictureBytes() const {
  size_t bytes = 0;
  for (const auto& [texture, resident] : _residents) {
    if (resident.surface.framebuffer == 0) bytes += resident.surface.Bytes();
  }
  return bytes;
}

void Gpu::TrimWhenSettled(size_t churnedBytes) {
  const std::int64_t now = FrameNumber();
  if (churnedBytes > 0) {
    _churnedBytes += churnedBytes;
    _lastChurn = now;
  }
  if (_churnedBytes < kChurnBeforeTrim || now - _lastChurn < kSettledFrames) return;
  _churnedBytes = 0;
  malloc_trim(0);
}

void Gpu::Execute(const DrawList& list, Vec2 pixelsPerUnit, std::optional<Window::Viewport> window) {
  CollectGarbage();  // A new texture may live at the address of a dead one.
  _densities = &list.Densities();
  _pixelsPerUnit = pixelsPerUnit;
  _window = window;
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  FillBuffer(GL_ARRAY_BUFFER, list.Vertices());
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
  if (_window) {
    // The screen's first pass clears to black too: see `CanDrawIntoWindow`.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearTo(kBars);
  }
  for (const DrawList::Pass& pass : list.Passes()) DrawPass(pass, pixelsPerUnit);
  _densities = nullptr;
  _window.reset();
}

bool Gpu::CanDrawIntoWindow(const DrawList& list) {
  bool isFirst = true;
  return std::ranges::none_of(list.Passes(), [&](const DrawList::Pass& pass) {
    if (pass.target) return false;
    // A clear of only the screen's part of the window would be drawn, with code of its own on a software renderer.
    const bool clearsOtherThanTheBars = std::exchange(isFirst, false) ? pass.clear != kBars : pass.clear.has_value();
    return clearsOtherThanTheBars || pass.blur > 0 || pass.soften != Vec2(0) ||
           std::ranges::any_of(pass.batches,
                               [](const DrawList::Batch& batch) { return batch.paint.stencil != Stencil::Ignore; });
  });
}

void Gpu::DrawPass(const DrawList::Pass& pass, Vec2 pixelsPerUnit) {
  const auto* drawnInto = dynamic_cast<const TargetTexture*>(pass.target.get());
  const int channels = drawnInto ? drawnInto->channels : Bitmap::kRgba;
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pass.size * pixelsPerUnit)), 1);
  const bool intoWindow = !pass.target && _window;
  Surface& target = pass.target ? TargetOf(pass.target, size, channels) : _frame;
  const glm::ivec2 origin = intoWindow ? _window->origin : glm::ivec2(0);
  if (intoWindow) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size.x, size.y);
  } else {
    target.DrawInto(size, channels);
  }
  if (pass.clear && !intoWindow) ClearTo(*pass.clear);
  glEnable(GL_BLEND);
  for (const DrawList::Batch& batch : pass.batches) {
    if (batch.paint.stencil == Stencil::Clear) {
      target.ClearStencil();
    } else if (!pass.target || batch.paint.texture != pass.target) {
      DrawBatch(batch, pass.size, pixelsPerUnit, origin);
    }
  }
  ResetState();
  if (pass.blur > 0) Blur(target, pass.blur);
  if (pass.soften != Vec2(0)) Soften(target, pass.soften);
  LimitPassesInFlight();
}

void Gpu::LimitPassesInFlight() {
  if (!_isSoftware) return;
  auto& [last, beforeLast] = _passesInFlight;
  if (beforeLast) {
    glClientWaitSync(static_cast<GLsync>(beforeLast), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(beforeLast));
  }
  beforeLast = std::exchange(last, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

void Gpu::DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, Vec2 pixelsPerUnit, glm::ivec2 origin) {
  const Paint& paint = batch.paint;
  for (const Texture* texture : {paint.texture.get(), paint.secondTexture.get()}) {
    if (texture && texture->IsResting()) return;  // Its picture could not be read again.
  }
  std::array<Vec4, 2> stored{};
  for (const int unit : {1, 0}) {
    const std::shared_ptr<Texture>& texture = unit == 0 ? paint.texture : paint.secondTexture;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) continue;
    SurfaceOf(texture).Bind();
    stored[unit] = StoredPart(*texture);
  }
  const Program& program = paint.shader ? ProgramOf(paint.shader) : ProgramWith(DefinesFor(paint));
  const Vec4 clipBox(paint.clip.rounded.Center(), paint.clip.rounded.Size() / 2.f);
  glUseProgram(program.id);
  glUniform2f(program.targetSize, targetSize.x, targetSize.y);
  glUniform4fv(program.stored, stored.size(), &stored[0].x);
  glUniform4fv(program.clipBox, 1, &clipBox.x);
  glUniform1f(program.clipRadius, paint.clip.radius);
  if (!paint.values.empty())
    glUniform4fv(program.values, static_cast<GLsizei>(paint.values.size()), &paint.values[0].x);
  SetBlend(paint);
  SetStencil(paint.stencil);
  SetScissor(paint.clip.box, targetSize, pixelsPerUnit, origin);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
}

void Gpu::UseBlurProgram() {
  if (_blurProgram.id == 0) _blurProgram = Link("", shaders::kCoverVertex, shaders::kBlurFragment);
  glUseProgram(_blurProgram.id);
}

void Gpu::Soften(Surface& target, Vec2 stride) {
  UseBlurProgram();
  glBindVertexArray(0);
  const auto smear = [&](Surface& from, Surface& to, Vec2 along) {
    to.DrawInto(target.size, target.channels);
    glActiveTexture(GL_TEXTURE0);
    from.Bind();
    glUniform2f(_blurProgram.stride, along.x, along.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };
  auto spare = std::make_unique<Surface>();  // Softened targets are large and drawn once: the spare need not stay.
  smear(target, *spare, {stride.x, 0});
  smear(*spare, target, {0, stride.y});
  glBindVertexArray(_vertexArray);
}

Bitmap Gpu::ReadTexture(const std::shared_ptr<Texture>& texture) {
  const auto found = _residents.find(texture.get());
  if (found == _residents.end() || found->second.surface.framebuffer == 0) return {};
  Surface& surface = found->second.surface;
  Bitmap pixels(surface.size);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  for (int top = 0, bottom = pixels.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.At(0, top), pixels.At(0, top + 1), pixels.At(0, bottom));
  }
  if (surface.channels == 1) {
    for (size_t i = 0; i < pixels.bytes.size(); i += 4) {
      pixels.bytes[i + 1] = pixels.bytes[i + 2] = pixels.bytes[i + 3] = pixels.bytes[i];
    }
  }
  return pixels;
}

void Gpu::Blur(Surface& target, float amount) {
  if (_blurProgram.id == 0) _blurProgram = Link("", shaders::kCoverVertex, shaders::kBlurFragment);
  const auto stretch = [](const Surface& from, Surface& to, glm::ivec2 size) {
    to.DrawInto(size);
    Blit(from.framebuffer, from.size, {0, 0}, to.size);
  };
  const auto smear = [&](Surface& from, Surface& to, Vec2 stride) {
    to.DrawInto(from.size);
    from.Bind();
    glUniform2f(_blurProgram.stride, stride.x, stride.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };
  // Drawn into from the spares, and kept among them: a screen that stops blurring gives their memory back.
  const auto scratch = [this](glm::ivec2 size) { return TakeSpare(size, Bitmap::kRgba).value_or(Surface()); };
  Surface half = scratch(target.size / 2);
  Surface quarter = scratch(target.size / 4);
  Surface spare = scratch(target.size / 4);
  stretch(target, half, target.size / 2);
  stretch(half, quarter, target.size / 4);
  glUseProgram(_blurProgram.id);
  glBindVertexArray(0);
  const float aspect = static_cast<float>(target.size.x) / static_cast<float>(target.size.y);
  for (int round = 1; round <= kBlurRounds; ++round) {
    const float stride = amount * kBlurStride / static_cast<float>(round);
    smear(quarter, spare, {stride / aspect, 0});
    smear(spare, quarter, {0, stride});
  }
  glBindVertexArray(_vertexArray);
  stretch(quarter, target, target.size);
  for (Surface* surface : {&half, &quarter, &spare}) KeepSpare(std::move(*surface));
}

void Gpu::ShowFrame(const Window::Viewport& viewport) {
  // Drawn with the program that draws pictures, rather than blitted or drawn with a program of its own: a software
  // renderer builds code of its own for each, which costs the first frame more than the copy itself.
  constexpr uint32_t kWhite = 0xffffffff;
  const std::array<Vertex, 4> corners = {Vertex{.position = {0, 0}, .uv = {0, 0}, .color = kWhite},
                                         Vertex{.position = {1, 0}, .uv = {1, 0}, .color = kWhite},
                                         Vertex{.position = {1, 1}, .uv = {1, 1}, .color = kWhite},
                                         Vertex{.position = {0, 1}, .uv = {0, 1}, .color = kWhite}};
  constexpr std::array<uint32_t, 6> kTriangles = {0, 1, 2, 0, 2, 3};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearTo(kBars);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kTriangles), kTriangles.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  _frame.Bind();
  const Program& program = ProgramWith(kTextured);
  const std::array<Vec4, 2> stored = {Vec4(1, 1, 0, 0), Vec4(0)};
  glUseProgram(program.id);
  glUniform2f(program.targetSize, 1, 1);
  glUniform4fv(program.stored, stored.size(), &stored[0].x);
  glEnable(GL_BLEND);
  SetBlend({});
  glDrawElements(GL_TRIANGLES, kTriangles.size(), GL_UNSIGNED_INT, nullptr);
  ResetState();
  LimitPassesInFlight();
}

void Gpu::Finish() { glFinish(); }

Bitmap Gpu::ReadFrame() {
  Bitmap frame(_frame.size);
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.framebuffer);
  glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
  for (int top = 0, bottom = frame.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(frame.At(0, top), frame.At(0, top + 1), frame.At(0, bottom));
  }
  return frame;
}

}  // namespace engine
