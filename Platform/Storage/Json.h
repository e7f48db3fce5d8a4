#pragma once

// Slow to compile: include this in source files only.

#include <filesystem>

#include <nlohmann/json.hpp>

namespace GravenfoldGames {

/// Members keep the order in which they were added.
using Json = nlohmann::ordered_json;

/// A float in the fewest digits that read back to it. JSON has no numbers that are not finite, so those become the
/// texts "NaN", "Infinity" and "-Infinity".
Json FloatToJson(float value);

/// The reverse. Throws for any other type, and for a number beyond the range of a float.
float FloatFromJson(const Json& json);

/// Throws if the file cannot be read or is not JSON.
Json ReadJsonFile(const std::filesystem::path& file);

/// Pretty-printed, and written whole as by `WriteFile`.
void WriteJsonFile(const std::filesystem::path& file, const Json& json);

}  // namespace GravenfoldGames
