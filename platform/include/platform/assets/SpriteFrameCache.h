#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/assets/SpriteFrame.h"

namespace platform {

class Texture;

// Sprite frames by name, mostly loaded from property-list sprite sheets ("Title_pack.plist").
//
// A sheet is read once: loading it again does nothing until removeSpriteFrames(). Its texture is
// "metadata.textureFileName" beside the sheet, or the sheet's name with ".png" when the sheet names
// none, loaded through the texture cache. Frames that cannot be read or lie outside the texture are
// left out (clamped when they only reach past its edge), each with a warning naming the sheet.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // True when the sheet's frames are available (now or from an earlier load); false, with a
    // warning naming the sheet, when it cannot be read. Frames of a texture that cannot be read
    // show the texture cache's placeholder, of the size the frames cover (one warning names the texture).
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture file given by the caller.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Nothing when no frame has that name (the caller reports it).
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    std::size_t frameCount() const { return frames_.size(); }

    // Warnings about single frames of one sheet beyond this many are summed up in one line.
    static constexpr std::size_t kFrameWarningsPerSheet = 5;

private:
    bool loadSheet(const std::string& plist, const std::string* textureFile);
    std::string textureFileFor(const std::string& plist, const std::string& named) const;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> attemptedSheets_;
    std::set<std::string> loadedSheets_;
};

} // namespace platform
