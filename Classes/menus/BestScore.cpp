/*
 * Reads and raises a game's best score in the settings store, writing only when a score beats what
 * read() gives.
 */
#include "menus/BestScore.h"

#include "platform/storage/SettingsStore.h"

int BestScore::read(const char* key) {
    const platform::SettingsStore& store = platform::SettingsStore::shared();
    if (!key || !store.holdsInt(key)) return 0;
    const int best = store.intForKey(key);
    return best < 0 ? 0 : best;
}

bool BestScore::offer(const char* key, int score) {
    // As read() gives at least 0, a score of 0 or less is not stored, nor is one that equals the
    // best.
    if (!key || score <= read(key)) return false;
    platform::SettingsStore& store = platform::SettingsStore::shared();
    store.setIntForKey(key, score);
    store.flush();
    return true;
}

int BestScore::offerAndRead(const char* key, int score) {
    offer(key, score);
    return read(key);
}
