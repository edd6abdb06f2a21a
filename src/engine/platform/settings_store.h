#pragma once
// The key-value settings store: string and integer keys that survive restarts, kept in
// "settings.txt" in the data folder. Every change is written at once with a safe whole-file
// write. A file that cannot be read is kept aside under another name, logged, and replaced
// by an empty store (the game then applies its defaults).

#include <string>
#include <string_view>

namespace tisa::engine::PlayerPrefs {

void SetInt(std::string_view key, int value);
// The value, or `fallback` when the key is missing or holds a string that is not a number.
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
// The value, or `fallback` when missing; an integer key reads as its decimal text.
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Reads the store from the data folder again (at start, or after the folder changed).
void Reload();

}  // namespace tisa::engine::PlayerPrefs
