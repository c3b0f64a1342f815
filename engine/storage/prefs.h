#pragma once

#include <string>
#include <string_view>

/// The player's saved progress: typed values under text keys, shared by all games.
/// Reads come from memory; what a frame changed is saved as one transaction at its end.
/// A missing key, or one that holds another type, reads as the fallback.
namespace recess::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}
