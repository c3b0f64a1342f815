#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace recess {

using Json = nlohmann::ordered_json;

/// What the `state` command answers.
Json ReportState();
/// The pose of every object of that name, active or not.
Json ReportObjects(std::string_view name);
/// The median, the 99th percentile and the maximum; zeros without samples.
Json ReportSpread(std::vector<double> samples);

}
