#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/ProgramStore.h"

namespace engine {

/// Carries out draw lists with OpenGL ES. It owns every GL object, so textures may be made and
/// dropped on any thread and may outlive the window. Needs the window's context to be current.
class Gpu {
 public:
  /// Programs are kept in `programFolder` for later runs, unless it is empty.
  explicit Gpu(std::filesystem::path programFolder = {});
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Draws into the kept frame and into render textures, at `pixelsPerUnit` of their sizes. With `window`, what
  /// goes to the screen is drawn straight into that part of the window instead, and the kept frame stays as it was.
  void Execute(const DrawList& list, Vec2 pixelsPerUnit, std::optional<Window::Viewport> window = std::nullopt);
  /// Whether what the list draws to the screen can go straight into the window: it needs nothing of the kept
  /// frame, which it would blur or cut out with a stencil.
  static bool CanDrawIntoWindow(const DrawList& list);
  /// What a render texture holds, at one byte a channel, top row first. Empty before it is drawn into.
  Bitmap ReadTexture(const std::shared_ptr<Texture>& texture);
  /// Copies the kept frame into the window, with black bars around it.
  void ShowFrame(const Window::Viewport& viewport);
  Bitmap ReadFrame();
  /// Waits until all that was asked of the GPU is done.
  void Finish();
  /// Frees the memory of textures that no longer exist, and of pictures that rest.
  void CollectGarbage();
  /// Frees the GPU's copy of a texture, which is uploaded again when it is next drawn.
  void Forget(const Texture& texture);
  /// The bytes of the pictures uploaded to the GPU, and not drawn into.
  size_t PictureBytes() const;

 private:
  /// A GL texture, with a framebuffer once it has been drawn into.
  struct Surface {
    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    /// Takes over the other's GL objects, and hands it its own, which go with it.
    Surface(Surface&& other) noexcept { Swap(other); }
    Surface& operator=(Surface&& other) noexcept {
      Swap(other);
      return *this;
    }

    void Upload(const Bitmap& pixels);
    void AddMipmaps();
    /// Makes it the target of drawing; a new size or channel count discards what it held.
    void DrawInto(glm::ivec2 wantedSize, int wantedChannels = Bitmap::kRgba);
    void ClearStencil();
    void Bind();
    size_t Bytes() const { return static_cast<size_t>(size.x) * size.y * channels; }
    void Swap(Surface& other) noexcept;

    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    glm::ivec2 size{0, 0};
    int channels = Bitmap::kRgba;
    bool hasMipmaps = false;
  };

  struct Resident {
    std::weak_ptr<Texture> owner;
    uint32_t revision = 0;
    Surface surface;
  };

  /// A surface that was drawn into and is not needed now, kept for the next target of the same size and channels.
  struct Spare {
    Surface surface;
    std::int64_t since = 0;
  };

  struct Program {
    unsigned id = 0;
    int targetSize = -1;
    int stored = -1;
    int clipBox = -1;
    int clipRadius = -1;
    int stride = -1;
    int values = -1;
  };

  /// Loads the program from the store, or else compiles and keeps it.
  Program Link(const std::string& defines, const char* vertex, const char* fragment);
  /// The program for a batch whose paint gives these #defines.
  const Program& ProgramWith(const std::string& defines);
  /// The program of a shader known by name.
  const Program& ProgramOf(const Shader& shader);
  Surface& SurfaceOf(const std::shared_ptr<Texture>& texture);
  /// The surface that a pass draws into: a spare of that size and channels, cleared, if its own is not yet.
  Surface& TargetOf(const std::shared_ptr<Texture>& texture, glm::ivec2 size, int channels);
  /// A spare surface of that size and channels, cleared and ready to be drawn into.
  std::optional<Surface> TakeSpare(glm::ivec2 size, int channels);
  /// Keeps a surface that was drawn into for the next that needs its size and channels; another one just goes.
  void KeepSpare(Surface surface);
  /// Drops those spares that waited too long, or that are too many; returns their bytes.
  size_t DropOldSpares();
  /// Counts the bytes of textures that came or went, and gives the allocator's free memory back once they have
  /// stopped for a while.
  void TrimWhenSettled(size_t churnedBytes);
  /// Whether the list draws the texture small enough for its smaller copies to be sampled.
  bool NeedsMipmaps(const Texture& texture) const;
  void DrawPass(const DrawList::Pass& pass, Vec2 pixelsPerUnit);
  /// On a software renderer, waits for the pass before last once a pass is written, so that at most two are queued.
  /// Such a renderer goes on holding memory, and pictures that the game has freed, in proportion to the most passes
  /// that it ever had queued: a busy screen, such as the shelf with a target for each card, would leave tens of
  /// megabytes behind for the rest of the run.
  void LimitPassesInFlight();
  /// `origin` is where the target lies in what is drawn into: in the window, where the screen lies.
  void DrawBatch(const DrawList::Batch& batch, Vec2 targetSize, Vec2 pixelsPerUnit, glm::ivec2 origin);
  void Blur(Surface& target, float amount);
  void Soften(Surface& target, Vec2 stride);
  void UseBlurProgram();

  ProgramStore _programStore;
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};
  std::map<std::string, Program> _programs;
  std::map<const Shader::Definition*, Program> _shaderPrograms;
  Program _blurProgram;
  std::map<const Texture*, Resident> _residents;
  /// `Texture::Gone` when the residents were last looked through for those whose owner went.
  std::uint64_t _texturesGone = std::numeric_limits<std::uint64_t>::max();
  /// `Texture::Rests` when they were last looked through for pictures that rest.
  std::uint64_t _texturesRested = std::numeric_limits<std::uint64_t>::max();
  /// Those of the list that is being carried out.
  const std::map<const Texture*, float>* _densities = nullptr;
  /// Where the screen's passes of the list that is being carried out go in the window, if not into the kept frame.
  std::optional<Window::Viewport> _window;
  Vec2 _pixelsPerUnit{1, 1};
  Surface _frame;
  bool _isSoftware = false;
  /// Fences (`GLsync`) of the last pass and of the one before it.
  std::array<void*, 2> _passesInFlight{};
  /// Oldest first.
  std::vector<Spare> _spares;
  /// The bytes of the textures uploaded and freed since the allocator last gave memory back, and the frame of the last.
  size_t _churnedBytes = 0;
  std::int64_t _lastChurn = 0;
};

}  // namespace engine
