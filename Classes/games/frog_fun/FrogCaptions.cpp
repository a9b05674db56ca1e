/*
 * Holds the wording of each text as a full set of translations and lets CaptionLanguage::pick
 * choose one by the key. The key is passed in rather than read here, so the caller decides when
 * the language is fixed for a round. Nothing is kept between calls, and the line breaks are part
 * of the strings themselves.
 */
#include "games/frog_fun/FrogCaptions.h"

#include "menus/CaptionLanguage.h"

const char* FrogCaptions::coin(int language) {
    return CaptionLanguage::pick({.zh = "+1 \n 金币",
                                  .fr = "+1 \n Pièce",
                                  .es = "+1 \n Moneda",
                                  .ru = "+1 \n Монета",
                                  .ja = "+1 \n コイン",
                                  .ar = "+1 \n عملة",
                                  .en = "+1 \n Coin"},
                                 language);
}

// The 3 is typed into every translation and must stay equal to FrogFun::kBonusSeconds, the amount
// the clock really gains.
const char* FrogCaptions::bonus(int language) {
    return CaptionLanguage::pick({.zh = "+3 \n 秒",
                                  .fr = "+3 \n Secondes",
                                  .es = "+3 \n Segundos",
                                  .ru = "+3 \n Секунды",
                                  .ja = "+3 \n 秒",
                                  .ar = "+3 \n ثوانٍ",
                                  .en = "+3 \n Seconds"},
                                 language);
}

// Sets just the two captions; any other field of Look keeps its default. The Arabic own caption is
// a single word, so it alone has no line break.
CountUpScoreBoard::Look FrogCaptions::boardLook(int language) {
    CountUpScoreBoard::Look look;
    look.ownCaption = CaptionLanguage::pick({.zh = "你的 \n 分数",
                                             .fr = "Ton \n Score",
                                             .es = "Tu \n Puntos",
                                             .ru = "Твой \n Счёт",
                                             .ja = "きみの \n スコア",
                                             .ar = "نتيجتك",
                                             .en = "Your \n Score"},
                                            language);
    look.bestCaption = CaptionLanguage::pick({.zh = "最佳 \n 分数",
                                              .fr = "Meilleur \n Score",
                                              .es = "Mejor \n Puntos",
                                              .ru = "Лучший \n Счёт",
                                              .ja = "ベスト \n スコア",
                                              .ar = "أفضل \n نتيجة",
                                              .en = "Best \n Score"},
                                             language);
    return look;
}
