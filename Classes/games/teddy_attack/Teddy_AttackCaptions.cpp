/*
 * Gives the teddy attack's fixed texts for a caption key. The methods share one shape: the
 * translations go into a CaptionLanguage::Texts, and CaptionLanguage::pick returns the one for the
 * key. What comes back is a string literal, so a caller may keep the pointer and must not free it.
 * Nothing is stored between calls, so they may come in any order.
 */
#include "games/teddy_attack/Teddy_AttackCaptions.h"

#include "menus/CaptionLanguage.h"

const char* Teddy_AttackCaptions::firstLevel(int language) {
    return CaptionLanguage::pick({.zh = "1級",
                                  .fr = "Niveau 1",
                                  .es = "Nivel 1",
                                  .ru = "Уровень 1",
                                  .ja = "レベル 1",
                                  .ar = "المستوى 1",
                                  .en = "Level: 1"},
                                 language);
}

const char* Teddy_AttackCaptions::levelUp(int language) {
    return CaptionLanguage::pick({.zh = "墊平",
                                  .fr = "Niveau supérieur",
                                  .es = "Nivel máximo",
                                  .ru = "Опыт",
                                  .ja = "レベルアップ",
                                  .ar = "المستوى الأعلى",
                                  .en = "Level Up"},
                                 language);
}

const char* Teddy_AttackCaptions::gameOver(int language) {
    // Fields left out stay null, so the keys 0, 1, 4 and 8 (Chinese, French, Russian, Arabic) get
    // "Game Over" through the English fallback in pick. Designated initializers must keep the
    // field order of Texts.
    return CaptionLanguage::pick({.es = "Juego encima", .ja = "ゲームオーバー", .en = "Game Over"}, language);
}

const char* Teddy_AttackCaptions::yourScore(int language) {
    // The caption carries its own line break, so one string makes two lines.
    return CaptionLanguage::pick({.zh = "您的 \n 得分",
                                  .fr = "Votre \n Score",
                                  .es = "Su \n Puntuación",
                                  .ru = "Ваш \n Счет",
                                  .ja = "あなたの \n スコア",
                                  .ar = "ك \n نتيجة",
                                  .en = "Your \n Score"},
                                 language);
}

const char* Teddy_AttackCaptions::highScore(int language) {
    return CaptionLanguage::pick({.zh = "高 \n 得分",
                                  .fr = "Haut \n Score",
                                  .es = "Alto \n Puntuación",
                                  .ru = "Высокий \n Счет",
                                  .ja = "高い \nスコア",
                                  .ar = "ارتفاع \n نتيجة",
                                  .en = "High \n Score"},
                                 language);
}
