#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class SdlCanvas;
struct ClipBounds;

// What both SDL back ends share: an SDL_Renderer, the copies of the pictures it holds (uploaded once
// per picture version, dropped when the picture dies), the batch of triangles waiting for one
// SDL_RenderGeometry call, and the pool of canvases.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    // The frame's size, or while drawIntoPixels runs, the picture's.
    Size pixelSize() const final;

    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void drawCanvasTriangles(Canvas* canvas, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) override;
    Canvas* beginCanvas(Color4B clearColor = {0, 0, 0, 0}) override;
    void endCanvas() override;
    SDL_Surface* readPixels() override;
    void prepareTexture(Texture* texture) override;

    // The number of pictures currently uploaded (tests check that dead pictures are dropped).
    std::size_t uploadedTextureCount() const { return uploads_.size(); }
    SDL_Renderer* sdlRenderer() const { return sdl_; }

    // Called by Texture's destruction hook: every live SDL renderer drops its copy of the picture.
    static void forgetTextureEverywhere(const Texture* texture);

protected:
    // Takes over the SDL renderer. frameTarget is where frames are drawn (nullptr: the renderer's
    // own output).
    explicit SdlRenderer(SDL_Renderer* sdl);
    void setFrameTarget(SDL_Texture* frameTarget) { frameTarget_ = frameTarget; }
    SDL_Texture* frameTarget() const { return frameTarget_; }
    // Whether pictures that can be decoded again drop their pixels once uploaded (a window, whose
    // driver keeps its own copy). Pixels brought back after a drop are dropped again either way.
    void setDropsUploadedPixels(bool drops) { dropsUploadedPixels_ = drops; }

    // The size of what the frames are drawn into.
    virtual Size framePixelSize() const = 0;
    // drawIntoPixels through a target texture of this renderer; false when targets are not supported.
    bool drawIntoTargetTexture(SDL_Surface* pixels, const std::function<void(Renderer&)>& draw);

    // Shared parts of beginFrame / endFrame.
    void startFrame(Color4B clearColor);
    void flush();
    void keepSamplesInsideTexture();
    void releaseCanvases();
    void destroySdlRenderer();

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel's alpha is 255
        // Where the picture's visible pixels are (texels): its quads are drawn only there.
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // The renderer's copy of the picture, uploaded when new or changed; nullptr when it cannot be.
    const Upload* uploaded(Texture* texture);
    SDL_Texture* upload(Texture* texture, Upload& slot);
    void forget(const Texture* texture);
    // `solid`: the triangles cover what is behind them (an opaque picture, opaque vertices).
    void append(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                int indexCount, BlendMode blend, bool solid);
    // Triangles and quads of vertices_ that go to the batch: cut into pieces where the software
    // renderer needs it.
    void emitTriangle(int a, int b, int c);
    void emitQuad(int first);
    // Whether indices[0..5] draw the quad of four consecutive vertices (0, 1, 2), (0, 2, 3).
    static bool isQuadAt(const int* indices, int vertexCount);
    // Geometry reaching far outside the target: the vertices from `base` are replaced by what of
    // them the target shows.
    void appendClipped(int base, int vertexCount, const int* indices, int indexCount, bool textured);
    // A quad of four corners: drawn whole or narrowed to what is shown, or dropped when nothing is;
    // false when it must be cut as two triangles instead.
    bool appendClippedQuad(const SDL_Vertex* corners, bool textured);
    void appendClippedTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               const ClipBounds& target);
    // The target's pixels, and how far around them geometry is drawn without being cut.
    ClipBounds targetBounds() const;
    ClipBounds drawableReach() const;
    void clearTarget(Color4B color);
    SDL_Texture* currentTarget() const;

    SDL_Renderer* sdl_ = nullptr;
    // The software renderer needs large triangles cut into pieces (see TriangleSplitter).
    bool splitLargeTriangles_ = false;
    bool dropsUploadedPixels_ = false;
    SDL_Texture* frameTarget_ = nullptr;
    std::optional<Size> pictureSize_;  // while drawIntoTargetTexture draws
    std::unordered_map<const Texture*, Upload> uploads_;
    const Texture* lastTexture_ = nullptr;
    const Upload* lastUpload_ = nullptr;
    std::uint64_t lastVersion_ = 0;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> unclipped_;  // scratch of appendClipped
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    bool batchSolid_ = false;

    std::vector<std::unique_ptr<SdlCanvas>> canvases_;
    std::vector<SdlCanvas*> canvasStack_;
    std::size_t canvasesInUse_ = 0;
};

} // namespace platform
