/*
 * Turns floats into JSON values and back, and carries whole JSON documents to and from disk
 * through the file functions, with both writers sharing one layout.
 */
#include "Platform/Storage/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "Platform/Storage/Files.h"

namespace GravenfoldGames {

namespace {

std::string PrettyText(const Json& json) {
    constexpr int Indent = 4;
    return json.dump(Indent) + '\n';
}

}  // namespace

Json FloatToJson(float value) {
    // These go first because fmt would print "nan" or "inf", which the parser below rejects.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // By way of its text: merely widened, 0.1 would be written as 0.10000000149011612.
    return Json::parse(fmt::format("{}", value)).get<double>();
}

float FloatFromJson(const Json& json) {
    using Limits = std::numeric_limits<float>;
    // A number compared with a text is merely unequal, so it falls through to the conversion
    // below.
    if (json == "NaN") return Limits::quiet_NaN();
    if (json == "Infinity") return Limits::infinity();
    if (json == "-Infinity") return -Limits::infinity();

    const float value = static_cast<float>(json.get<double>());
    // The infinity texts have returned already, so an infinity here came from a number: 1e39 fits
    // a double but not a float.
    if (std::isinf(value)) throw std::out_of_range(json.dump() + " is too large");
    return value;
}

Json ReadJsonFile(const std::filesystem::path& file) {
    return ParseJson(ReadFile(file));
}

void WriteJsonFile(const std::filesystem::path& file, const Json& json) {
    // The text is complete before the file is touched, so a string that is not UTF-8, on which
    // dump throws, leaves the old file standing.
    WriteFile(file, PrettyText(json));
}

std::filesystem::path WriteNewJsonFile(const std::function<std::filesystem::path(int)>& nameOf, const Json& json) {
    return WriteNewFile(nameOf, PrettyText(json));
}

}  // namespace GravenfoldGames
