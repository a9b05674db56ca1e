// Drawing 2,000 sprites (mixed rotation and opacity, four pictures) through the engine, beside raw
// SDL_RenderGeometry calls for the very same quads on the same SDL renderer, so that the engine's
// overhead shows as a ratio. Off-screen always; in a window when a display is there (xvfb-run -a).
//
// After the Google Benchmark table the program prints the median frame time of each case and the
// engine / raw ratios.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

using namespace platform;

namespace {

// Sprite i takes picture i * kPictures / kSprites, so the pictures come in four unbroken runs of
// 500: sprite 499 gives 1996 / 2000 = 0 and sprite 500 gives 1.
constexpr int kSprites = 2000;
constexpr int kPictures = 4;
// Twice the 480 x 320 points the sprites are spread over, which is why both kinds of case set the
// view's scale to 2.
constexpr int kFrameWidth = 960;
constexpr int kFrameHeight = 640;

// Frame times in microseconds, keyed by case name. A lookup with operator[] adds an empty entry
// for a name that has no times yet, and median() turns that into 0.
std::map<std::string, std::vector<double>>& frameTimes() {
    static std::map<std::string, std::vector<double>> times;
    return times;
}

// The byte arithmetic fits for n from 0 to 3: picture 3 has red 220 and green 105, while n = 4
// would wrap red past 255. Every seventh pixel is fully transparent, so the pictures need
// blending.
Texture* pictureNumber(int n) {
    std::vector<std::uint8_t> pixels(32 * 32 * 4);
    for (int i = 0; i < 32 * 32; ++i) {
        pixels[i * 4 + 0] = static_cast<std::uint8_t>(60 * n + 40);
        pixels[i * 4 + 1] = static_cast<std::uint8_t>(255 - 50 * n);
        pixels[i * 4 + 2] = static_cast<std::uint8_t>((i % 32) * 8);
        pixels[i * 4 + 3] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 255);
    }
    return Texture::createFromPixels(32, 32, pixels.data(), "bench " + std::to_string(n));
}

// The scene: sprites grouped by picture (as a scene built picture by picture is), each turned and
// faded differently, spread over the design area.
struct SpriteField {
    RefPtr<Node> root;
    std::vector<RefPtr<Texture>> pictures;

    SpriteField() {
        root = Node::create();
        for (int n = 0; n < kPictures; ++n) pictures.emplace_back(pictureNumber(n));
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::createWithTexture(pictures[static_cast<std::size_t>(i * kPictures / kSprites)].get());
            // The multipliers scatter the sprites without random numbers, so each run draws the
            // same field. Positions stay within 0..479 and 0..319.
            sprite->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 320));
            sprite->setRotation(static_cast<float>((i * 29) % 360));
            // Opacity runs from 128 to 255, so no sprite is invisible and nearly all need
            // blending.
            sprite->setOpacity(static_cast<std::uint8_t>(128 + (i * 13) % 128));
            sprite->setScale(0.6f + static_cast<float>(i % 5) * 0.1f);
            root->addChild(sprite);
        }
        // Drained only once root holds the sprites and the RefPtrs hold root and the pictures; a
        // drain before that could free objects still in use.
        AutoreleasePool::shared().drain();
    }

    // The quads the engine draws, in pixels, one array per picture: what a hand-written renderer
    // would submit.
    std::vector<std::vector<SDL_Vertex>> rawQuads(const Renderer& view) const {
        // The view must be set before this call, because its points-to-pixels transform is baked
        // into the vertices. The cast and the search for the group rely on the constructor adding
        // nothing but sprites made from these pictures.
        std::vector<std::vector<SDL_Vertex>> quads(kPictures);
        for (Node* node : root->children()) {
            auto* sprite = static_cast<Sprite*>(node);
            std::size_t group = 0;
            while (pictures[group].get() != sprite->texture()) ++group;
            AffineTransform toPixels = view.pointsToPixels().concat(sprite->nodeToWorldTransform());
            Size size = sprite->contentSize();
            // White leaves the picture's colours unchanged; the sprite's opacity travels in the
            // vertex alpha.
            SDL_Color colour{255, 255, 255, sprite->opacity()};
            const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
            // Node y grows upwards and texture v downwards, so the corner at y = 0 gets v = 1.
            const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // Two triangles share the diagonal from corner 0 to corner 2. That is six vertices a
            // sprite, or 3,000 for each picture's 500 sprites.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                Vec2 p = toPixels.apply(corners[k]);
                quads[group].push_back({{p.x, p.y}, colour, uv[k]});
            }
        }
        return quads;
    }
};

// One field serves both the engine and the raw cases, so they draw the same sprites.
SpriteField& field() {
    static SpriteField shared;
    return shared;
}

void record(const std::string& name, std::chrono::steady_clock::duration elapsed) {
    frameTimes()[name].push_back(std::chrono::duration<double, std::micro>(elapsed).count());
}

void engineFrames(benchmark::State& state, SdlRenderer& renderer, const std::string& name) {
    renderer.setView(2, {0, 0});
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        renderer.drawFrame(field().root.get());
        // SDL queues draw commands; without the flush inside the timed span, part of the frame's
        // work could fall outside it.
        SDL_RenderFlush(renderer.sdlRenderer());
        record(name, std::chrono::steady_clock::now() - start);
    }
    // The count is that of the last frame, not an average.
    state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
}

void rawFrames(benchmark::State& state, SdlRenderer& renderer, bool presentInWindow, const std::string& name) {
    renderer.setView(2, {0, 0});
    SDL_Renderer* sdl = renderer.sdlRenderer();
    std::vector<SDL_Texture*> textures;
    for (const auto& picture : field().pictures) {
        // The same pixel format and filtering as the engine's uploads.
        SDL_Surface* pixels = picture->surface();
        // An SDL texture belongs to the renderer that made it, so each run uploads its own set and
        // destroys it after the loop.
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pushed in picture order, so that textures[group] matches quads[group].
        textures.push_back(texture);
    }
    // Built before the timed loop: the raw times hold no transform work, only clearing, submitting
    // and flushing, plus presenting in the window.
    const auto quads = field().rawQuads(renderer);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (std::size_t group = 0; group < quads.size(); ++group) {
            // With no index array SDL takes the vertices three by three as triangles. Each picture
            // costs one call, four a frame.
            SDL_RenderGeometry(sdl, textures[group], quads[group].data(), static_cast<int>(quads[group].size()),
                               nullptr, 0);
        }
        if (presentInWindow) SDL_RenderPresent(sdl);
        SDL_RenderFlush(sdl);
        record(name, std::chrono::steady_clock::now() - start);
    }
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
}

OffscreenRenderer& offscreen() {
    static auto renderer = OffscreenRenderer::create(kFrameWidth, kFrameHeight);
    return *renderer;
}

// The window and its renderer, or nothing when no display is available.
WindowRenderer* window() {
    static SDL_Window* sdlWindow = nullptr;
    // The lambda runs once, and a failure is remembered too: later calls return null without
    // trying again.
    static std::unique_ptr<WindowRenderer> renderer = [] {
        std::unique_ptr<WindowRenderer> made;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return made;
        sdlWindow = SDL_CreateWindow("bench_render", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFrameWidth,
                                     kFrameHeight, 0);
        if (sdlWindow) made = WindowRenderer::create(sdlWindow, false);
        return made;
    }();
    return renderer.get();
}

// The name must be "engine " or "raw " followed by "offscreen" or "window", since printRatios()
// rebuilds these keys to pair the cases.
void BM_EngineOffscreen(benchmark::State& state) { engineFrames(state, offscreen(), "engine offscreen"); }
void BM_RawOffscreen(benchmark::State& state) { rawFrames(state, offscreen(), false, "raw offscreen"); }

void BM_EngineWindow(benchmark::State& state) {
    if (WindowRenderer* renderer = window()) {
        state.SetLabel(renderer->driverName());
        engineFrames(state, *renderer, "engine window");
    } else {
        // No frame is recorded on this path, so the window ratio is left out of the summary.
        state.SkipWithError("no display (run under xvfb-run -a)");
    }
}

void BM_RawWindow(benchmark::State& state) {
    if (WindowRenderer* renderer = window()) {
        state.SetLabel(renderer->driverName());
        rawFrames(state, *renderer, true, "raw window");
    } else {
        state.SkipWithError("no display (run under xvfb-run -a)");
    }
}

BENCHMARK(BM_EngineOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EngineWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Takes a copy because nth_element reorders it. For an even count the upper middle value is
// returned: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void printRatios() {
    std::printf("\nmedian frame time of %d sprites (microseconds):\n", kSprites);
    // Printed before the lookups below, which would add empty entries for cases that did not run
    // and list them with 0 frames.
    for (const auto& [name, times] : frameTimes()) std::printf("  %-18s %10.1f  (%zu frames)\n", name.c_str(), median(times), times.size());
    for (const char* where : {"offscreen", "window"}) {
        double engine = median(frameTimes()[std::string("engine ") + where]);
        double raw = median(frameTimes()[std::string("raw ") + where]);
        // A case without times has median 0; the test drops its ratio and avoids dividing by zero.
        if (engine > 0 && raw > 0) std::printf("  ratio engine / raw, %-9s %.3f\n", where, engine / raw);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must follow the run, which fills the frame times. Cases left out by a command-line filter
    // are simply absent.
    printRatios();
    return 0;
}
