#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace recess {

/// `Undefined` marks a step that is neither a start nor an end, such as a skipped level.
enum class ProgressionStatus { Start, Complete, Fail, Undefined };
enum class ResourceFlow { Source, Sink };

/// Receives events about how the games are played.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void Design(const std::string& name, std::optional<double> value = {}) = 0;
    /// `Progression(ProgressionStatus::Start, {"Level_001"})`
    virtual void Progression(ProgressionStatus status, const std::vector<std::string>& names,
                             std::optional<int> score = {}) = 0;
    virtual void Resource(ResourceFlow flow, const std::string& currency, double amount, const std::string& itemType,
                          const std::string& itemId) = 0;
};

/// Receives the events by which installations are traced to their source.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// `key` is the setting "attribution.developer_key".
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetDebug(bool debug) = 0;
    /// `id` is the setting "application_id".
    virtual void SetApplicationId(const std::string& id) = 0;
    virtual void Launch(const std::string& developerKey, const std::string& callbackObjectName) = 0;
    virtual void Track(const std::string& name, const std::map<std::string, std::string>& values = {}) = 0;
};

/// The providers of this run.
AnalyticsService& Analytics();
AttributionService& Attribution();

}
