/*
 * Supplies the game's texts by handing a table of literals and a language key to
 * CaptionLanguage::pick(). The level-up text is asked for at scene creation and again at each
 * announcement, the two score texts once, for the board.
 */
#include "games/duck_shooting/DuckCaptions.h"

#include "menus/CaptionLanguage.h"

const char* DuckCaptions::levelUp(int language) {
    // C++ requires designated initializers in the order the struct declares its fields, so a new
    // language must be inserted at its declared place here and in both tables below.
    return CaptionLanguage::pick({.zh = "升級",
                                  .fr = "Niveau +1",
                                  .es = "Sube de nivel",
                                  .ru = "Новый уровень",
                                  .ja = "レベルアップ",
                                  .ar = "مستوى جديد",
                                  .en = "Level Up"},
                                 language);
}

const char* DuckCaptions::yourScore(int language) {
    // The \n breaks the caption into two lines; the Japanese and Arabic texts stay on one.
    return CaptionLanguage::pick({.zh = "你的 \n 分數",
                                  .fr = "Ton \n Score",
                                  .es = "Tu \n Puntuación",
                                  .ru = "Твои \n Очки",
                                  .ja = "スコア",
                                  .ar = "نتيجتك",
                                  .en = "Your \n Score"},
                                 language);
}

const char* DuckCaptions::highScore(int language) {
    return CaptionLanguage::pick({.zh = "最高 \n 分數",
                                  .fr = "Meilleur \n Score",
                                  .es = "Mejor \n Puntuación",
                                  .ru = "Рекорд",
                                  .ja = "ハイスコア",
                                  .ar = "أعلى نتيجة",
                                  .en = "High \n Score"},
                                 language);
}
