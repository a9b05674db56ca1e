#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kColorTypeRgb = 2;
constexpr unsigned char kColorTypeRgba = 6;

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

bool isOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// The IDAT stream: every row behind its filter byte (0, none), deflated; an opaque picture drops its
// alpha bytes, a quarter less to compress. Empty on a zlib failure.
std::vector<unsigned char> compressRows(const SDL_Surface& rgba, bool opaque) {
    const std::size_t channels = opaque ? 3 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * channels;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * rgba.h)));
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    std::vector<unsigned char> row(rowBytes + 1, 0);  // row[0]: filter "none"
    bool ok = true;
    for (int y = 0; y < rgba.h && ok; ++y) {
        const auto* pixels = static_cast<const unsigned char*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch;
        if (opaque) {
            for (int x = 0; x < rgba.w; ++x) std::memcpy(&row[1 + x * 3], pixels + x * 4, 3);
        } else {
            std::memcpy(&row[1], pixels, rowBytes);
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // The output holds deflate's bound, so all input is taken; anything left is a fault.
        ok = deflate(&stream, Z_NO_FLUSH) == Z_OK && stream.avail_in == 0;
    }
    ok = ok && deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(ok ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

std::vector<unsigned char> encode(const SDL_Surface& rgba) {
    const bool opaque = isOpaque(rgba);
    std::vector<unsigned char> rows = compressRows(rgba, opaque);
    if (rows.empty()) return {};
    std::vector<unsigned char> png(kSignature, kSignature + sizeof kSignature);
    png.reserve(rows.size() + 64);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(rgba.w));
    putBigEndian(header, static_cast<std::uint32_t>(rgba.h));
    // 8 bits a channel, RGB or RGBA, deflate, adaptive filtering (rows say "none"), no interlace.
    header.insert(header.end(), {8, opaque ? kColorTypeRgb : kColorTypeRgba, 0, 0, 0});
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", rows.data(), rows.size());
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

// `opened`: the file was made (or truncated), so a failure leaves something to clear up.
bool writeBytes(const std::vector<unsigned char>& bytes, const std::string& to, int& error, bool& opened) {
    std::FILE* file = std::fopen(to.c_str(), "wb");
    opened = file != nullptr;
    if (!file) {
        error = errno;
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    error = errno;
    if (std::fclose(file) != 0 && ok) ok = false, error = errno;
    return ok;
}

// A new or regular file is written beside the target and renamed over it once complete: a reader (the
// host sharing a snapshot) never sees half a picture, and a failed write keeps the older one. A
// device, pipe or link is written through: renaming over it would put a file of ours in its place (as
// root, even over a device node). A folder fails to open.
bool writeFile(const std::vector<unsigned char>& bytes, const std::string& path) {
    std::error_code statusError;
    const auto kind = std::filesystem::symlink_status(path, statusError).type();
    const bool throughTemporary =
        kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular;
    const std::string part = path + ".part";
    int error = 0;
    bool opened = false;
    bool ok = writeBytes(bytes, throughTemporary ? part : path, error, opened);
    if (ok && throughTemporary && std::rename(part.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (ok) return true;
    Log::error("png: cannot write " + path + ": " + std::strerror(error));
    if (throughTemporary && opened) std::remove(part.c_str());
    return false;
}

} // namespace

bool PngWriter::write(SDL_Surface* surface, const std::string& path) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::error("png: no picture to write as " + path);
        return false;
    }
    SDL_Surface* converted = nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted) {
            Log::error("png: cannot convert the picture for " + path + ": " + SDL_GetError());
            return false;
        }
    }
    SDL_Surface* rgba = converted ? converted : surface;
    const bool locked = SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) == 0;
    std::vector<unsigned char> png = encode(*rgba);
    if (locked) SDL_UnlockSurface(rgba);
    if (converted) SDL_FreeSurface(converted);
    if (png.empty()) {
        Log::error("png: cannot compress the picture for " + path);
        return false;
    }
    return writeFile(png, path);
}

} // namespace platform
