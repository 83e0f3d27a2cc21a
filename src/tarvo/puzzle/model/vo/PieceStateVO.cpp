#include "tarvo/puzzle/model/vo/PieceStateVO.h"

#include <cmath>
#include <limits>

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
int integer(const Json::Value& o, const char* key, int fallback) {
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (it->is_number_unsigned()) return PieceStateVO::toId(it->get<std::uint64_t>()).value_or(fallback);
    if (it->is_number_integer()) return PieceStateVO::toId(it->get<std::int64_t>()).value_or(fallback);
    return fallback;
}
}  // namespace

PieceStateVO PieceStateVO::fromJSON(const Json::Value& o) {
    PieceStateVO piece;
    if (!o.is_object()) return piece;
    piece.x = Json::number(o, "x").value_or(0);
    piece.y = Json::number(o, "y").value_or(0);
    piece.rotation = Json::number(o, "rotation").value_or(0);
    piece.inTray = Json::boolean(o, "inTray").value_or(false);
    piece.id = integer(o, "id", 0);
    piece.clusterId = integer(o, "clusterId", -1);
    return piece;
}

// Hundredths of a pixel are far below what a player sees or a snap tests, and shorter
// numbers keep files small and quick to scan (every save rescans the folder).
double PieceStateVO::roundedCoordinate(double v) { return std::round(v * 100) / 100; }

std::optional<int> PieceStateVO::toId(std::int64_t v) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> PieceStateVO::toId(std::uint64_t v) {
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
}

Json::Value PieceStateVO::toJSON() const {
    return Json::Value{{"x", roundedCoordinate(x)}, {"y", roundedCoordinate(y)}, {"rotation", rotation}, {"inTray", inTray}, {"id", id}, {"clusterId", clusterId}};
}

}  // namespace tarvo::puzzle
