#pragma once

// The teddy attack's texts in the child's language, by caption key (CaptionLanguage).
class Teddy_AttackCaptions {
public:
    // The level display as the match starts (later levels: PlainLevelBoard::levelFormat).
    static const char* firstLevel(int language);
    static const char* levelUp(int language);
    static const char* gameOver(int language);
    static const char* yourScore(int language);
    static const char* highScore(int language);
};
