/*
 * Typed access to the store of the current SavedData, which is looked up anew on every call;
 * nothing is kept here.
 */
#include "engine/storage/prefs.h"

#include "engine/storage/saved_data.h"

namespace recess::Prefs {
namespace {

template <class T>
T Get(std::string_view key, T fallback) {
    // std::get cannot fail, because the store answers with the fallback's type even where the key
    // holds another.
    return std::get<T>(SavedData::Current().Store().Get(key, std::move(fallback)));
}

}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    SavedData::Current().Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    SavedData::Current().Store().Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    SavedData::Current().Store().Set(key, std::string(value));
}

bool Has(std::string_view key) {
    // Looks at the key alone: for one that holds a text this is true, yet GetInt still answers its
    // fallback.
    return SavedData::Current().Store().Values().contains(key);
}

void Delete(std::string_view key) {
    SavedData::Current().Store().Erase(key);
}

void DeleteAll() {
    SavedData::Current().Store().Clear();
}

}
