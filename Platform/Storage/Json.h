#pragma once

// Slow to compile: include this in source files only.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace GravenfoldGames {

/// Members keep the order in which they were added.
using Json = nlohmann::ordered_json;

/// A float in the fewest digits that read back to it. JSON has no numbers that are not finite, so those become the
/// texts "NaN", "Infinity" and "-Infinity".
Json FloatToJson(float value);

/// The reverse. Throws for any other type, and for a number beyond the range of a float.
float FloatFromJson(const Json& json);

/// Text that is not JSON. The message says where, and quotes nothing that a terminal would obey.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads JSON text in time that grows with its length, however many members an object has. Of two members with one
/// key the later counts, at the place of the first. A number beyond the range of a double reads as an infinity of its
/// sign, or as a zero. Throws `JsonError`.
Json ParseJson(std::string_view text);

/// A member of an object, with its value also as the text that stands for it.
struct JsonMember {
    std::string key;
    Json value;
    std::string_view text;
};

/// The members of the object that is the whole text, each as it stands and in their order, repeated keys too. Throws
/// `JsonError`, also for any other value.
std::vector<JsonMember> ParseJsonMembers(std::string_view text);

/// The elements of the array that is the whole text, each as the text that stands for it, in their order. Throws
/// `JsonError`, also for any other value.
std::vector<std::string_view> ParseJsonElements(std::string_view text);

/// Throws `std::filesystem::filesystem_error` if the file cannot be read, and `JsonError` if it is not JSON.
Json ReadJsonFile(const std::filesystem::path& file);

/// Pretty-printed, and written whole as by `WriteFile`.
void WriteJsonFile(const std::filesystem::path& file, const Json& json);

/// Pretty-printed, and written under a name that no file had as by `WriteNewFile`.
std::filesystem::path WriteNewJsonFile(const std::function<std::filesystem::path(int)>& nameOf, const Json& json);

}  // namespace GravenfoldGames
