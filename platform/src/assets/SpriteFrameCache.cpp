/*
 * Keeps sprite frames by name and fills itself from property-list sprite sheets. loadSheet has the
 * list parsed and its frames described, gets the texture or a placeholder for it, fits each frame
 * to that texture and stores it under its name and aliases. Two sets of sheet names, those tried
 * and those loaded, answer repeated requests without reading again. They are emptied only together
 * with all frames, so removing single frames does not make a sheet load anew.
 */
#include "platform/assets/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "RectText.h"
#include "SpriteSheetReader.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/PropertyList.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

void warnSheet(const std::string& plist, const std::string& reason) {
    Log::warning("Sprite sheet \"" + plist + "\": " + reason);
}

// One warning per problem up to the budget, then one line for the rest.
void reportProblems(const std::string& plist, const std::vector<std::string>& problems) {
    const std::size_t shown = std::min(problems.size(), SpriteFrameCache::kFrameWarningsPerSheet);
    for (std::size_t i = 0; i < shown; ++i) warnSheet(plist, problems[i]);
    if (problems.size() > shown)
        warnSheet(plist, std::to_string(problems.size() - shown) + " more frames left out");
}

// The frame's texture region checked against the texture; clamped when it reaches past an edge.
bool fitFrame(SheetFrame& frame, const Texture& texture, std::vector<std::string>& problems) {
    // A rotated frame listed as 30 by 10 covers 10 by 30 texture pixels, so the sides are swapped
    // before comparing with the texture.
    Rect region = frame.rotated ? Rect(frame.rect.origin, Size(frame.rect.size.height, frame.rect.size.width))
                                : frame.rect;
    const Rect requested = region;
    const std::string label = "frame \"" + frame.name + "\" " + rectText(frame.rect);
    if (!SpriteFrame::clampRegion(region, texture.size())) {
        problems.push_back(label + " lies outside the texture or is empty; left out");
        return false;
    }
    // Going through the list puts this under the per-sheet warning budget. SpriteFrame::create
    // clamps and warns by itself, but receives the rectangle already fitted.
    if (!(region == requested)) problems.push_back(label + " reaches past the texture; clamped");
    // Back to upright sides, the form in which SpriteFrame::create takes a rectangle.
    frame.rect = frame.rotated ? Rect(region.origin, Size(region.size.height, region.size.width)) : region;
    return true;
}

// The part of the sheet's picture its frames cover, from its top left corner; frames beyond any
// picture's size are left to be refused one by one.
Size extentOf(const std::vector<SheetFrame>& frames) {
    // Starts at 1 by 1 because a texture has no side below 1, even when no frame here can be used.
    Size extent(1, 1);
    for (const SheetFrame& frame : frames) {
        const Size side =
            frame.rotated ? Size(frame.rect.size.height, frame.rect.size.width) : frame.rect.size;
        const float right = frame.rect.origin.x + side.width;
        const float bottom = frame.rect.origin.y + side.height;
        if (!(right <= Texture::kMaxSide && bottom <= Texture::kMaxSide)) continue;  // NaN too
        extent.width = std::max(extent.width, right);
        extent.height = std::max(extent.height, bottom);
    }
    // Rounded up to whole pixels: a frame ending at 63.5 needs a side of 64.
    return {std::ceil(extent.width), std::ceil(extent.height)};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile);
}

// For "ui/menu.plist" an empty name gives "ui/menu.png", and "art.png" gives "ui/art.png": names
// in a sheet are relative to the sheet's folder.
std::string SpriteFrameCache::textureFileFor(const std::string& plist, const std::string& named) const {
    std::filesystem::path sheet(plist);
    if (named.empty()) return sheet.replace_extension(".png").string();
    return (sheet.parent_path() / named).string();
}

// A null `textureFile` leaves the choice of picture to the sheet's metadata or, failing that, its
// file name. A given one is used as it stands, not relative to the sheet. Returns true when the
// sheet is loaded, now or earlier.
bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile) {
    if (loadedSheets_.contains(plist)) return true;
    // A sheet that failed once is not read (and reported) again on every scene that asks for it.
    if (!attemptedSheets_.insert(plist).second) return false;
    PlistValue root = PropertyList::parseFile(plist);
    if (root.isNone()) return false;
    auto sheet = SpriteSheetReader::read(root);
    if (!sheet) {
        warnSheet(plist, "no \"frames\" dict");
        return false;
    }
    const std::string named = textureFile ? *textureFile : sheet->textureFileName;
    // Only a name read from the sheet is checked; one passed by the calling code is not.
    if (!textureFile && !named.empty() && !AssetLocator::isSafeRelativeName(named)) {
        warnSheet(plist, "texture name \"" + named + "\" leaves the asset folder; sheet not loaded");
        return false;
    }
    const std::string texturePath = textureFile ? *textureFile : textureFileFor(plist, named);
    Texture* texture = TextureCache::shared().addImage(texturePath);
    // The picture's own warning has named it: its frames show a placeholder where they belong.
    if (!texture) texture = TextureCache::shared().placeholder(extentOf(sheet->frames));
    for (auto& frame : sheet->frames) {
        if (!fitFrame(frame, *texture, sheet->problems)) continue;
        SpriteFrame* made = SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        if (!made) continue;
        made->setName(frame.name);
        // A name already in the map is taken over, so the sheet loaded last wins.
        frames_[frame.name] = made;
        // Aliases share the one frame object, whose own name stays the main one.
        for (const auto& alias : frame.aliases) frames_[alias] = made;
    }
    reportProblems(plist, sheet->problems);
    // Reached with a placeholder or with frames left out as well; such a sheet counts as loaded
    // and is not tried again.
    loadedSheets_.insert(plist);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A frame keeps the first name it was given; adding it again under another only adds an entry.
    if (frame->name().empty()) frame->setName(name);
    frames_[name] = frame;
}

// Returns null for an unknown name and does not retain the frame for the caller.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// Forgetting the sheets along with the frames lets later requests read them again, including those
// that failed.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    attemptedSheets_.clear();
    loadedSheets_.clear();
}

// Removes this one name. Aliases keep their entries, and the sheet still counts as loaded.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame listed under aliases is held once per name.
    std::map<const SpriteFrame*, std::uint32_t> heldByCache;
    for (const auto& [name, frame] : frames_) ++heldByCache[frame.get()];
    std::erase_if(frames_, [&heldByCache](const auto& entry) {
        return entry.second->referenceCount() == heldByCache[entry.second.get()];
    });
}

} // namespace platform
