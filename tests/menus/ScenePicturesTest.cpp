// The pictures the splash, the title and the hub have decoded ahead: each scene's list names what it
// loads (a picture left out is decoded while the child waits, one named and never loaded is decoded
// for nothing), and each scene asks for the next one's while it is shown.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/HelloWorld.h"
#include "menus/MenusTestSupport.h"
#include "menus/mainscreen.h"
#include "platform/assets/TextureCache.h"
#include "shell/Globals.h"

using shelltest::AppStage;

namespace {

using Pictures = std::set<std::string>;

struct ListedScene {
    const char* name;
    std::function<platform::Scene*()> make;
    std::function<std::vector<std::string>()> pictureFiles;
    float seconds;  // long enough for every idle loop to have shown each of its pictures
};

const ListedScene kListedScenes[] = {
    {"Title", [] { return mainscreen::scene(); }, &mainscreen::pictureFiles, 5},
    // The lion walks through its sixteen steps in 8 s.
    {"Hub", [] { return HelloWorld::scene(); }, &HelloWorld::pictureFiles, 10},
};

// The picture files the texture cache loaded while the scene was made and ran, with the sound on or off.
Pictures picturesLoaded(const ListedScene& scene, int sound) {
    AppStage stage;
    status_sound = sound;
    game_load = 1;
    platform::TextureCache& cache = platform::TextureCache::shared();
    cache.removeAllTextures();  // the splash's
    stage->run(scene.make());
    stage->advance(scene.seconds);
    Pictures loaded;
    // Placeholders and generated pictures have keys in angle brackets.
    for (const std::string& name : cache.cachedNames())
        if (!name.starts_with("<")) loaded.insert(name);
    return loaded;
}

std::string listed(const Pictures& pictures) {
    std::string text;
    for (const std::string& picture : pictures) text += " " + picture;
    return text;
}

Pictures minus(const Pictures& from, const Pictures& taken) {
    Pictures left;
    std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(), std::inserter(left, left.end()));
    return left;
}

TEST(ScenePictures, EachListNamesExactlyThePicturesItsSceneLoads) {
    ASSERT_TRUE(apptest::assetPackPresent());
    for (const ListedScene& scene : kListedScenes) {
        const std::vector<std::string> files = scene.pictureFiles();
        const Pictures named(files.begin(), files.end());
        EXPECT_EQ(named.size(), files.size()) << scene.name << ": a picture named twice";
        Pictures loaded = picturesLoaded(scene, 1);
        loaded.merge(picturesLoaded(scene, 0));
        EXPECT_EQ(minus(loaded, named), Pictures()) << scene.name << " loads pictures its list leaves out:"
                                                    << listed(minus(loaded, named));
        EXPECT_EQ(minus(named, loaded), Pictures()) << scene.name << " never loads pictures its list names:"
                                                    << listed(minus(named, loaded));
    }
}

// Every picture of the list is cached or on its way: none is left for the next scene to decode.
void expectAllOnTheirWay(const std::vector<std::string>& files, const char* what) {
    const platform::TextureCache& cache = platform::TextureCache::shared();
    for (const std::string& file : files)
        EXPECT_TRUE(cache.textureForKey(file) || cache.isDecodingAhead(file)) << what << ": " << file;
}

TEST(ScenePictures, TheSplashAsksForTheTitlesPicturesAndTheTitleForTheHubs) {
    ASSERT_TRUE(apptest::assetPackPresent());
    platform::TextureCache& cache = platform::TextureCache::shared();
    ASSERT_GT(cache.decodeThreads(), 0);
    AppStage stage;  // on the splash
    expectAllOnTheirWay(mainscreen::pictureFiles(), "the title's, on the splash");
    stage->run(mainscreen::scene());
    expectAllOnTheirWay(HelloWorld::pictureFiles(), "the hub's, on the title");
}

}  // namespace
