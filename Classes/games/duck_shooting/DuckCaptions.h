#pragma once

// The duck shooting game's captions in the child's language (CaptionLanguage keys).
class DuckCaptions {
public:
    static const char* levelUp(int language);
    static const char* yourScore(int language);
    static const char* highScore(int language);
};
