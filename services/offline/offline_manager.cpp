/*
 * Keeps the time of the last reward in memory and in one encoded file. Creation loads that file
 * or, when there is none, writes the present moment, so the count of minutes starts at zero.
 */
#include "services/offline/offline_manager.h"

#include "engine/storage/files.h"
#include "services/offline/date_file.h"

namespace recess {
namespace {

Result<DateTime> ReadDate(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes) return Failure{bytes.Error()};
    return DecodeDateFile(*bytes);
}

}

std::filesystem::path OfflineManager::GetSaveFilePath() {
    return Files::DataFolder() / saveFilename;
}

void OfflineManager::OnCreated() {
    Instance = this;
    Load();
}

int OfflineManager::MinutesSinceLastReward() const {
    // Part minutes are dropped, so 119 seconds give 1. A clock set back gives a negative count.
    return TruncateToInt((Calendar::Now() - LastRewardCollectionTime).TotalMinutes());
}

void OfflineManager::CollectReward() {
    // Set before the write, so the count restarts for this run even when saving fails.
    LastRewardCollectionTime = Calendar::Now();
    if (const auto failure = Files::Write(GetSaveFilePath(), EncodeDateFile(LastRewardCollectionTime))) {
        Log::Error("Unable to save the time of the last reward: " + failure->Reason);
    }
}

void OfflineManager::Load() {
    const std::filesystem::path file = GetSaveFilePath();
    if (!Files::Exists(file)) {
        Log::Warning("No file to load at path : " + file.string());
        CollectReward();
    } else if (const auto time = ReadDate(file)) {
        LastRewardCollectionTime = *time;
    } else {
        Log::Info("Unable to deserialize Daily infos: " + time.Error());
    }
}

}
