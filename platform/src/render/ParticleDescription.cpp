/*
 * Reads a particle emitter description from a property list into a plain struct. parse turns text
 * into a PlistValue and passes it to fromPlist, which rejects anything without maxParticles and
 * reads the other keys through Reader with defaults and limits. An embedded image is decoded from
 * base64 and, if packed, inflated under a size limit. Failures that stop the reading return
 * nothing and set `error`; a bad single value just falls back.
 */
#include "platform/render/ParticleDescription.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/assets/PlistValue.h"
#include "platform/assets/PropertyList.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// Particle sizes, radii and distances beyond this are nonsense and are cut.
constexpr float kMaxExtent = 100000.0f;
// Limit for the duration and for the lifespan and its variance.
constexpr float kMaxSeconds = 100000.0f;

// Keeps only a reference to the dictionary, which must outlive the reader.
class Reader {
public:
    explicit Reader(const PlistValue& dict) : dict_(dict) {}

    float number(const char* key, float fallback, float low = -kMaxExtent, float high = kMaxExtent) const {
        auto value = dict_[key].asNumber();
        // Missing, non-numeric, infinite and NaN values all give the fallback. The check comes
        // before the clamp because clamp would let NaN through.
        if (!value || !std::isfinite(*value)) return fallback;
        // Clamped while still a double, so a huge value is cut before the narrowing to float.
        return static_cast<float>(std::clamp(*value, static_cast<double>(low), static_cast<double>(high)));
    }
    Color4F color(const char* prefix, Color4F fallback) const {
        // The prefix forms four keys: "startColor" reads startColorRed, startColorGreen,
        // startColorBlue and startColorAlpha, each cut to the range 0 to 1.
        std::string p(prefix);
        return {number((p + "Red").c_str(), fallback.r, 0, 1), number((p + "Green").c_str(), fallback.g, 0, 1),
                number((p + "Blue").c_str(), fallback.b, 0, 1), number((p + "Alpha").c_str(), fallback.a, 0, 1)};
    }
    bool flag(const char* key) const { return dict_[key].boolOr(false); }
    const std::string& text(const char* key) const { return dict_[key].asString(); }
    bool has(const char* key) const { return dict_.find(key) != nullptr; }

private:
    const PlistValue& dict_;
};

int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    // Accepts both the standard and the URL form of the last two characters.
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// Skips white space; stops at '=' or at the first character outside the alphabet.
std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (unsigned char c : text) {
        if (std::isspace(c)) continue;
        int value = base64Value(c);
        if (value < 0) break;
        // Six bits enter per character and a byte leaves once eight are there. For "TW", 19 and 22
        // make 1238 in 12 bits; shifting right by 4 gives 77, the letter M, and 4 bits wait. Old
        // bits pushed off the top have already been used, and bits left over at the end are
        // dropped.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

// gzip or zlib data unpacked, at most `limit` bytes; nothing when corrupt or too large.
std::optional<std::vector<std::uint8_t>> inflateBounded(const std::vector<std::uint8_t>& packed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt; // 32: detect gzip or zlib
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Any other status, including no possible progress, ends the loop and leads to an empty
        // result.
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so a small input that unpacks to a huge size is stopped at
        // most one 16384-byte chunk past the limit. This also overrides a stream that ended in
        // that very chunk.
        if (out.size() > limit) status = Z_MEM_ERROR;
        // All input is used and the chunk has room left, yet the stream has not ended: the data is
        // cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// Gzip starts with 1F 8B. A zlib header has 8 in the low four bits of its first byte and is a
// multiple of 31 as a 16-bit number: 78 9C is 30876, or 31 times 996. A PNG starts with 89, whose
// low bits are 9, so it counts as unpacked.
bool isPacked(const std::vector<std::uint8_t>& bytes) {
    bool gzip = bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
    bool zlib = bytes.size() >= 2 && (bytes[0] & 0x0F) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

std::vector<std::uint8_t> embeddedImageOf(const Reader& read) {
    const std::string& text = read.text("textureImageData");
    if (text.empty()) return {};
    auto bytes = decodeBase64(text);
    // Unpacked data obeys the same limit as inflated data. Oversized or corrupt images come back
    // empty, and the description is still accepted.
    if (!isPacked(bytes)) return bytes.size() <= ParticleDescription::kMaxImageBytes ? bytes : std::vector<std::uint8_t>{};
    return inflateBounded(bytes, ParticleDescription::kMaxImageBytes).value_or(std::vector<std::uint8_t>{});
}

void readGravityMode(const Reader& read, ParticleDescription& d) {
    d.gravity = {read.number("gravityx", 0), read.number("gravityy", 0)};
    d.speed = read.number("speed", 0);
    d.speedVar = read.number("speedVariance", 0);
    d.radialAccel = read.number("radialAcceleration", 0);
    d.radialAccelVar = read.number("radialAccelVariance", 0);
    d.tangentialAccel = read.number("tangentialAcceleration", 0);
    d.tangentialAccelVar = read.number("tangentialAccelVariance", 0);
    d.rotationIsDir = read.flag("rotationIsDir");
}

void readRadiusMode(const Reader& read, ParticleDescription& d) {
    // The start radius comes from maxRadius and the end radius from minRadius, so the names do not
    // match one to one.
    d.startRadius = read.number("maxRadius", 0);
    d.startRadiusVar = read.number("maxRadiusVariance", 0);
    d.endRadius = read.number("minRadius", 0);
    d.endRadiusVar = read.number("minRadiusVariance", 0);
    d.rotatePerSecond = read.number("rotatePerSecond", 0);
    d.rotatePerSecondVar = read.number("rotatePerSecondVariance", 0);
}

unsigned particleCount(const Reader& read) {
    // The upper bound keeps the value within a 32-bit unsigned, so the conversions below are
    // defined. A request for 1e12 is therefore logged as 4000000000. Fractions are cut off.
    float requested = read.number("maxParticles", 0, 0, 4.0e9f);
    if (requested > ParticleDescription::kMaxParticles) {
        Log::warning("particles: " + std::to_string(static_cast<unsigned long long>(requested)) +
                     " particles asked for; cut to " + std::to_string(ParticleDescription::kMaxParticles));
        return ParticleDescription::kMaxParticles;
    }
    return static_cast<unsigned>(requested);
}

} // namespace

std::optional<ParticleDescription> ParticleDescription::fromPlist(const PlistValue& plist, std::string& error) {
    if (!plist.isDict()) {
        error = "not a dictionary of emitter values";
        return std::nullopt;
    }
    // Only the presence of the key is tested; a value that is not a number passes and gives 0
    // particles.
    if (!plist.find("maxParticles")) {
        error = "no maxParticles: not a particle description";
        return std::nullopt;
    }
    Reader read(plist);
    ParticleDescription d;
    d.maxParticles = particleCount(read);
    d.duration = read.number("duration", -1, -1, kMaxSeconds);
    // Every negative duration becomes exactly -1, so -0.5 and a missing key end up the same.
    if (d.duration < 0) d.duration = -1;
    // Only the value 1 selects Radius; any other number or a missing key means Gravity.
    d.mode = read.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
    d.life = read.number("particleLifespan", 1, 0, kMaxSeconds);
    d.lifeVar = read.number("particleLifespanVariance", 0, 0, kMaxSeconds);
    d.angle = read.number("angle", 90);
    d.angleVar = read.number("angleVariance", 0);
    d.sourcePosition = {read.number("sourcePositionx", 0), read.number("sourcePositiony", 0)};
    d.posVar = {read.number("sourcePositionVariancex", 0), read.number("sourcePositionVariancey", 0)};
    d.startSize = read.number("startParticleSize", 0, 0, kMaxExtent);
    d.startSizeVar = read.number("startParticleSizeVariance", 0, 0, kMaxExtent);
    // May go down to -1, while the other sizes are cut at 0.
    d.endSize = read.number("finishParticleSize", 0, -1, kMaxExtent);
    d.endSizeVar = read.number("finishParticleSizeVariance", 0, 0, kMaxExtent);
    d.startSpin = read.number("rotationStart", 0);
    d.startSpinVar = read.number("rotationStartVariance", 0);
    d.endSpin = read.number("rotationEnd", 0);
    d.endSpinVar = read.number("rotationEndVariance", 0);
    d.startColor = read.color("startColor", {1, 1, 1, 1});
    d.startColorVar = read.color("startColorVariance", {0, 0, 0, 0});
    d.endColor = read.color("finishColor", {1, 1, 1, 0});
    d.endColorVar = read.color("finishColorVariance", {0, 0, 0, 0});
    // GL_ONE as the destination factor adds the particle to what is behind it.
    d.additive = read.number("blendFuncDestination", 771) == 1;
    d.yCoordFlipped = read.number("yCoordFlipped", 0) != 0;
    // Both groups are read whatever the mode, so the fields of the unused mode are filled as well.
    readGravityMode(read, d);
    readRadiusMode(read, d);
    // Particles per second that keep the count full: 200 particles living 4 seconds give 50. A
    // lifespan of 0 would divide by zero, so the count itself is used.
    d.emissionRate = d.life > 0 ? d.maxParticles / d.life : static_cast<float>(d.maxParticles);
    d.textureFileName = read.text("textureFileName");
    d.embeddedImage = embeddedImageOf(read);
    return d;
}

std::optional<ParticleDescription> ParticleDescription::parse(const std::string& text, std::string& error) {
    PlistValue plist = PropertyList::parseText(text, "particle description");
    // Text that does not parse is reported here, so fromPlist's messages concern only the content.
    if (plist.isNone()) {
        error = "not a property list";
        return std::nullopt;
    }
    return fromPlist(plist, error);
}

} // namespace platform
