#pragma once

#include <string>

// The calls the native side makes to the host, all static. Each looks its host method up by class
// path, name and signature through the platform's host bridge and is skipped silently when the host
// lacks it; nothing waits for an answer.
class demoClass {
public:
    // The activity's static getInstance(); the returned object is dropped.
    static void getInstance();
    static void TiqPromotion_ShowMoreButton();
    static void TiqPromotion_HideMoreButton();
    // mainScreenTrue when flag is true, mainScreenFalse when false.
    static void TiqPromotion_ShowHomeScreenPopup(bool flag);
    static void ShowFullScreenAd();
    // getAd() for the activity object, then its adshow() / adhide().
    static void Show_Banner();
    static void Hide_Banner();
    // Sends the language code as decimal text ("13").
    static void My_LanguageCodeIs(int code);
    // Hands "Image_Save.png" to the host's share sheet.
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& file);
    static void setMultiTouchOn(bool flag);
    static void ShowAdColonyAd();
    // Reads the stored "isAdColonyAdAvailable".
    static bool isAdcolonyAdAvailable();

    // The banner squeeze: anchors the running scene at the banner-free edge and scales it to the
    // factor made from ScalePixels (animated, 0.5 s), storing the factor for later scenes. Nothing
    // happens when the running scene already has that scale.
    static void ScaleMyView_Global();
    // The factor ScaleMyView_Global uses for a banner at the bottom (true) or at the top (false).
    static float viewScaleFactor(float scalePixels, bool bannerAtBottom);

    // Operations the host side of this build does not need; they do nothing.
    static void LoadTiqPromotion() {}
    static void Initialize_AdmobBanner() {}
    static bool isAdVisible() { return false; }
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
};
