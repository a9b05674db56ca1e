#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "SdlCanvas.h"
#include "QuadTrimmer.h"
#include "TriangleClipper.h"
#include "TriangleSplitter.h"

namespace platform {
namespace {

// Canvases alive at once; an effect nested deeper than this draws its content directly.
constexpr std::size_t kMaxCanvases = 16;

std::vector<SdlRenderer*>& liveRenderers() {
    static std::vector<SdlRenderer*> renderers;
    return renderers;
}

// SDL's software renderer copies an upright rectangle as a rectangle, ignoring a picture turned a
// quarter inside it (a sprite at 90 or 270 degrees). Such a quad is moved by a hundredth of a pixel
// so that it is drawn as the two triangles it is.
void avoidTurnedRectangleShortcut(SDL_Vertex* quad) {
    const SDL_FPoint edge{quad[1].position.x - quad[0].position.x, quad[1].position.y - quad[0].position.y};
    const SDL_FPoint uvEdge{quad[1].tex_coord.x - quad[0].tex_coord.x, quad[1].tex_coord.y - quad[0].tex_coord.y};
    const bool upright = edge.x == 0 || edge.y == 0;
    const bool turned = (edge.y == 0 && uvEdge.x == 0) || (edge.x == 0 && uvEdge.y == 0);
    if (upright && turned && (edge.x != 0 || edge.y != 0)) quad[2].position.x += 0.01f;
}

// How a batch is blended: an opaque picture drawn at full opacity covers what is behind it, and
// SDL's software renderer copies such pixels several times faster than it blends them.
SDL_BlendMode sdlBlend(BlendMode blend, bool solid) {
    if (blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    return solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool everyPixelOpaque(SDL_Surface* pixels) {
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// The triangle's area scaled by the share of its bounding box inside width x height.
double visibleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float width, float height) {
    const double cross = (double(b.position.x) - a.position.x) * (double(c.position.y) - a.position.y) -
                         (double(c.position.x) - a.position.x) * (double(b.position.y) - a.position.y);
    const double left = std::min({a.position.x, b.position.x, c.position.x});
    const double right = std::max({a.position.x, b.position.x, c.position.x});
    const double top = std::min({a.position.y, b.position.y, c.position.y});
    const double bottom = std::max({a.position.y, b.position.y, c.position.y});
    const double box = (right - left) * (bottom - top);
    if (box <= 0) return 0;
    const double inside = std::max(0.0, std::min<double>(right, width) - std::max(left, 0.0)) *
                          std::max(0.0, std::min<double>(bottom, height) - std::max(top, 0.0));
    return 0.5 * std::abs(cross) * inside / box;
}

bool everyVertexOpaque(const Vertex* vertices, int count) {
    for (int i = 0; i < count; ++i)
        if (vertices[i].color.a != 255) return false;
    return true;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : sdl_(sdl) {
    SDL_RendererInfo info{};
    splitLargeTriangles_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Texture::setDestructionHook(&SdlRenderer::forgetTextureEverywhere);
    liveRenderers().push_back(this);
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    auto& renderers = liveRenderers();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
    destroySdlRenderer();
}

void SdlRenderer::destroySdlRenderer() {
    if (!sdl_) return;
    for (auto& [texture, slot] : uploads_) SDL_DestroyTexture(slot.texture);
    uploads_.clear();
    lastTexture_ = nullptr;
    canvasStack_.clear();
    canvases_.clear(); // each canvas destroys its SDL texture
    SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
}

Size SdlRenderer::pixelSize() const { return pictureSize_ ? *pictureSize_ : framePixelSize(); }

void SdlRenderer::forgetTextureEverywhere(const Texture* texture) {
    for (SdlRenderer* renderer : liveRenderers()) renderer->forget(texture);
}

void SdlRenderer::forget(const Texture* texture) {
    auto found = uploads_.find(texture);
    if (found == uploads_.end()) return;
    // A batch may still name the copy: draw it before the copy goes.
    if (batchTexture_ == found->second.texture) flush();
    SDL_DestroyTexture(found->second.texture);
    uploads_.erase(found);
    if (lastTexture_ == texture) lastTexture_ = nullptr;
}

const SdlRenderer::Upload* SdlRenderer::uploaded(Texture* texture) {
    // Consecutive sprites usually share a picture: skip the map then.
    if (texture == lastTexture_ && texture->version() == lastVersion_) return lastUpload_;
    Upload& slot = uploads_[texture];
    SDL_Texture* copy = slot.texture && slot.version == texture->version() ? slot.texture
                                                                             : upload(texture, slot);
    if (!copy) {
        uploads_.erase(texture);
        return nullptr;
    }
    lastTexture_ = texture;
    lastUpload_ = &slot;  // elements of an unordered_map stay where they are until erased
    lastVersion_ = slot.version;
    return &slot;
}

void SdlRenderer::prepareTexture(Texture* texture) {
    if (texture && sdl_) uploaded(texture);
}

SDL_Texture* SdlRenderer::upload(Texture* texture, Upload& slot) {
    SDL_Surface* pixels = texture->surface();
    if (!pixels || pixels->w <= 0 || pixels->h <= 0) return nullptr;
    if (slot.texture && batchTexture_ == slot.texture) flush();
    if (slot.texture && (slot.width != pixels->w || slot.height != pixels->h)) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels->w, pixels->h);
        if (!slot.texture) {
            Log::warnOnce("upload:" + texture->name(), "renderer: cannot upload picture " +
                                                          texture->name() + ": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
        slot.width = pixels->w;
        slot.height = pixels->h;
    }
    SDL_LockSurface(pixels);
    SDL_UpdateTexture(slot.texture, nullptr, pixels->pixels, pixels->pitch);
    slot.opaque = everyPixelOpaque(pixels);
    const QuadTrimmer::Bounds visible =
        slot.opaque ? QuadTrimmer::Bounds{0, 0, pixels->w, pixels->h} : QuadTrimmer::visibleBounds(pixels);
    slot.left = visible.left;
    slot.top = visible.top;
    slot.right = visible.right;
    slot.bottom = visible.bottom;
    SDL_UnlockSurface(pixels);
    // SDL_UpdateTexture has copied them: a picture that can be decoded again need not keep them.
    if (dropsUploadedPixels_) texture->dropPixels();
    else texture->dropBroughtBackPixels();
    slot.version = texture->version();
    ++stats_.uploads;
    return slot.texture;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (!texture) {
        // A plain colour is opaque where its vertices are.
        const bool solid = vertices && everyVertexOpaque(vertices, vertexCount);
        append(nullptr, vertices, vertexCount, indices, indexCount, blend, solid);
        return;
    }
    const Upload* copy = uploaded(texture);
    if (!copy) return;
    const bool solid = copy->opaque && vertices && everyVertexOpaque(vertices, vertexCount);
    Vertex trimmed[4];
    if (!copy->opaque && vertices && vertexCount == 4) {
        std::copy(vertices, vertices + 4, trimmed);
        const QuadTrimmer::Bounds visible{copy->left, copy->top, copy->right, copy->bottom};
        switch (QuadTrimmer::trim(trimmed, visible, copy->width, copy->height)) {
        case QuadTrimmer::Outcome::Invisible: return;
        case QuadTrimmer::Outcome::Trimmed: vertices = trimmed; break;
        case QuadTrimmer::Outcome::Unchanged: break;
        }
    }
    append(copy->texture, vertices, vertexCount, indices, indexCount, blend, solid);
}

void SdlRenderer::drawCanvasTriangles(Canvas* canvas, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount, BlendMode blend) {
    auto* sdlCanvas = dynamic_cast<SdlCanvas*>(canvas);
    if (!sdlCanvas || !sdlCanvas->texture()) return;
    append(sdlCanvas->texture(), vertices, vertexCount, indices, indexCount, blend, false);
}

void SdlRenderer::append(SDL_Texture* texture, const Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount, BlendMode blend, bool solid) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    for (int i = 0; i < indexCount; ++i) {
        if (static_cast<unsigned>(indices[i]) >= static_cast<unsigned>(vertexCount)) return;
    }
    if (texture != batchTexture_ || blend != batchBlend_ || solid != batchSolid_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
        batchSolid_ = solid;
    }
    const AffineTransform& view = pointsToPixels();
    const int base = static_cast<int>(vertices_.size());
    bool inReach = true;
    const ClipBounds reach = drawableReach();
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = view.apply(v.position);
        vertices_.push_back({{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.texCoord.x, v.texCoord.y}});
        inReach = inReach && reach.contains(vertices_.back().position);
    }
    stats_.triangles += indexCount / 3;
    const Size target = pixelSize();
    for (int i = 0; i + 2 < indexCount; i += 3)
        stats_.coveredPixels += visibleArea(vertices_[base + indices[i]], vertices_[base + indices[i + 1]],
                                            vertices_[base + indices[i + 2]], target.width, target.height);
    if (!inReach) {
        appendClipped(base, vertexCount, indices, indexCount, texture != nullptr);
        return;
    }
    if (texture && vertexCount == 4) avoidTurnedRectangleShortcut(&vertices_[base]);
    if (vertexCount == 4 && indexCount == 6 && isQuadAt(indices, vertexCount)) {
        emitQuad(base);
    } else {
        for (int i = 0; i + 2 < indexCount; i += 3)
            emitTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    }
}

ClipBounds SdlRenderer::targetBounds() const {
    const Size pixels = pixelSize();
    return {0, 0, pixels.width, pixels.height};
}

ClipBounds SdlRenderer::drawableReach() const {
    // Geometry reaching a frame's size beyond the target on each side is left whole: SDL draws it
    // safely once it is split, and most frames (sprites sliding in from the side) never need a cut.
    const Size pixels = pixelSize();
    return targetBounds().grown(pixels.width, pixels.height);
}

void SdlRenderer::emitTriangle(int a, int b, int c) {
    if (splitLargeTriangles_) {
        TriangleSplitter::append(vertices_, indices_, a, b, c);
        return;
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void SdlRenderer::emitQuad(int first) {
    if (splitLargeTriangles_) {
        TriangleSplitter::appendQuad(vertices_, indices_, first);
        return;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

bool SdlRenderer::isQuadAt(const int* indices, int vertexCount) {
    const int first = indices[0];
    return first + 3 < vertexCount && indices[1] == first + 1 && indices[2] == first + 2 &&
           indices[3] == first && indices[4] == first + 2 && indices[5] == first + 3;
}

void SdlRenderer::appendClipped(int base, int vertexCount, const int* indices, int indexCount, bool textured) {
    // The corners as given; vertices_ gets only what is drawn.
    unclipped_.assign(vertices_.begin() + base, vertices_.begin() + base + vertexCount);
    vertices_.resize(base);
    const ClipBounds target = targetBounds();
    for (int i = 0; i + 2 < indexCount;) {
        if (i + 5 < indexCount && isQuadAt(indices + i, vertexCount) &&
            appendClippedQuad(&unclipped_[indices[i]], textured)) {
            i += 6;
            continue;
        }
        appendClippedTriangle(unclipped_[indices[i]], unclipped_[indices[i + 1]], unclipped_[indices[i + 2]], target);
        i += 3;
    }
}

bool SdlRenderer::appendClippedQuad(const SDL_Vertex* corners, bool textured) {
    const ClipBounds reach = drawableReach();
    auto reached = [&reach](const SDL_Vertex* quad) {
        return std::all_of(quad, quad + 4, [&reach](const SDL_Vertex& v) { return reach.contains(v.position); });
    };
    SDL_Vertex quad[4];
    std::copy_n(corners, 4, quad);
    if (!reached(quad)) {
        const TriangleClipper::QuadPart part = TriangleClipper::narrowQuad(quad, targetBounds());
        if (part == TriangleClipper::QuadPart::Hidden) return true;
        // Not a parallelogram, or one so slanted that its narrowed part still reaches far: its triangles are cut.
        if (part == TriangleClipper::QuadPart::NotAParallelogram || !reached(quad)) return false;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), quad, quad + 4);
    if (textured) avoidTurnedRectangleShortcut(&vertices_[first]);
    emitQuad(first);
    return true;
}

void SdlRenderer::appendClippedTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                        const ClipBounds& target) {
    SDL_Vertex polygon[TriangleClipper::kMaxCorners];
    const int corners = TriangleClipper::clipTriangle(a, b, c, target, polygon);
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon, polygon + corners);
    for (int k = 1; k + 1 < corners; ++k) emitTriangle(first, first + k, first + k + 1);
}

// SDL's software renderer reads the texel at the texture coordinate times the picture's size, so a
// triangle whose coordinate along an axis is 1 exactly at all three corners (a sprite squashed to the
// picture's last row or column, stretched over the frame) reads the row or column past the picture's
// pixels: garbage, or a fault at the end of its memory. Such a triangle samples one line of texels
// throughout, so moving it half a texel inside changes nothing else it draws.
void SdlRenderer::keepSamplesInsideTexture() {
    int width = 0, height = 0;
    if (SDL_QueryTexture(batchTexture_, nullptr, nullptr, &width, &height) != 0 || width <= 0 || height <= 0)
        return;
    auto inside = [](float& a, float& b, float& c, int texels) {
        if (a != b || b != c) return;
        const float low = 0.5f / texels, high = 1 - low;
        a = b = c = std::clamp(a, low, high);
    };
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        SDL_Vertex& p = vertices_[indices_[i]];
        SDL_Vertex& q = vertices_[indices_[i + 1]];
        SDL_Vertex& r = vertices_[indices_[i + 2]];
        inside(p.tex_coord.x, q.tex_coord.x, r.tex_coord.x, width);
        inside(p.tex_coord.y, q.tex_coord.y, r.tex_coord.y, height);
    }
}

void SdlRenderer::flush() {
    if (indices_.empty()) return;
    if (batchTexture_ && splitLargeTriangles_) keepSamplesInsideTexture();
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, sdlBlend(batchBlend_, batchSolid_));
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, sdlBlend(batchBlend_, batchSolid_));
    }
    SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::clearTarget(Color4B color) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::startFrame(Color4B clearColor) {
    releaseCanvases();
    SDL_SetRenderTarget(sdl_, frameTarget_);
    updateViewTransform(pixelSize().height);
    clearTarget(clearColor);
}

void SdlRenderer::releaseCanvases() {
    flush();
    canvasStack_.clear();
    canvasesInUse_ = 0;
}

SDL_Texture* SdlRenderer::currentTarget() const {
    for (auto it = canvasStack_.rbegin(); it != canvasStack_.rend(); ++it) {
        if ((*it)->texture()) return (*it)->texture();
    }
    return frameTarget_;
}

Canvas* SdlRenderer::beginCanvas(Color4B clearColor) {
    flush();
    Size pixels = pixelSize();
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    SdlCanvas* canvas = nullptr;
    if (canvasesInUse_ < canvases_.size()) {
        canvas = canvases_[canvasesInUse_].get();
        if (!canvas->matches(width, height)) canvas->recreate(sdl_, width, height);
    } else if (canvases_.size() < kMaxCanvases) {
        canvases_.push_back(std::make_unique<SdlCanvas>(sdl_, width, height));
        canvas = canvases_.back().get();
    } else {
        Log::warnOnce("renderer:canvases", "renderer: too many nested off-screen effects");
    }
    if (canvas && canvas->texture()) {
        ++canvasesInUse_;
        SDL_SetRenderTarget(sdl_, canvas->texture());
        clearTarget(clearColor);
    }
    // Without a canvas the content draws where it would have gone; endCanvas still pops.
    canvasStack_.push_back(canvas && canvas->texture() ? canvas : SdlCanvas::placeholder());
    return canvasStack_.back();
}

void SdlRenderer::endCanvas() {
    if (canvasStack_.empty()) return;
    flush();
    canvasStack_.pop_back();
    SDL_SetRenderTarget(sdl_, currentTarget());
}

SDL_Surface* SdlRenderer::readPixels() {
    flush();
    SDL_Texture* current = SDL_GetRenderTarget(sdl_);
    if (current != frameTarget_) SDL_SetRenderTarget(sdl_, frameTarget_);
    Size pixels = pixelSize();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                       static_cast<int>(pixels.height), 32,
                                                       SDL_PIXELFORMAT_RGBA32);
    if (copy && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels,
                                     copy->pitch) != 0) {
        Log::error(std::string("renderer: cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(copy);
        copy = nullptr;
    }
    if (current != frameTarget_) SDL_SetRenderTarget(sdl_, current);
    return copy;
}

bool SdlRenderer::drawIntoTargetTexture(SDL_Surface* pixels, const std::function<void(Renderer&)>& draw) {
    if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32 || pictureSize_ || !SDL_RenderTargetSupported(sdl_))
        return false;
    SDL_Texture* picture =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels->w, pixels->h);
    if (!picture) return false;
    flush();
    SDL_UpdateTexture(picture, nullptr, pixels->pixels, pixels->pitch);
    // What the frame is in the middle of stays as it is: its target, open canvases, view and counts.
    SDL_Texture* const frame = frameTarget_;
    std::vector<SdlCanvas*> openCanvases;
    openCanvases.swap(canvasStack_);
    const std::size_t canvasesInUse = canvasesInUse_;
    const Stats frameStats = stats_;
    const float pixelsPerPoint = this->pixelsPerPoint();
    const Vec2 origin = viewOrigin();
    pictureSize_ = Size(static_cast<float>(pixels->w), static_cast<float>(pixels->h));
    frameTarget_ = picture;
    SDL_SetRenderTarget(sdl_, picture);
    setView(1, {0, 0});
    draw(*this);
    flush();
    // Read beside the pixels, so that a failed read leaves them as they were.
    SDL_Surface* drawn = readPixels();
    const bool read = drawn != nullptr;
    if (drawn) {
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn, nullptr, pixels, nullptr);
    }
    SDL_FreeSurface(drawn);
    canvasStack_.swap(openCanvases);  // canvases the drawing left open are closed with the picture
    canvasesInUse_ = canvasesInUse;
    stats_ = frameStats;
    pictureSize_.reset();
    frameTarget_ = frame;
    setView(pixelsPerPoint, origin);
    SDL_SetRenderTarget(sdl_, currentTarget());
    SDL_DestroyTexture(picture);
    return read;
}

} // namespace platform
