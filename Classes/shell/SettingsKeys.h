#pragma once

// The settings-store keys the app uses. Keys never written read as 0, 0.0 or false.
namespace SettingsKeys {
// float: vertical scale given to every scene presented or pushed; 1.0 after launch.
inline constexpr const char* kScaleRatio = "Scale_Ratio";
// bool: the banner sits at the bottom edge (true) or at the top edge (false).
inline constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";
// bool: the host has a video advertisement ready.
inline constexpr const char* kAdColonyAvailable = "isAdColonyAdAvailable";
// int best scores.
inline constexpr const char* kBestBasket = "Best_basket";
inline constexpr const char* kBestScoreFootball = "Best_Score_football";
inline constexpr const char* kBestScoreFrog = "Best_Score";
inline constexpr const char* kHighscoreDuck = "highscore_duck";
inline constexpr const char* kHighscoreEgg = "highscore_egg";
inline constexpr const char* kHighscoreTeddy = "highscore";
}  // namespace SettingsKeys
