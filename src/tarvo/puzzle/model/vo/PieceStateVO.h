#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// One piece of a saved game's state: where it lies and in which group.
struct PieceStateVO {
    // Board coordinates of the piece's centre; for a piece in the tray, its place in the tray.
    double x = 0;
    double y = 0;
    // Radians: 0, pi/2, pi or -pi/2.
    double rotation = 0;
    bool inTray = false;
    // The row-major id of the piece's cell.
    int id = 0;
    // -1: the piece is in no group.
    int clusterId = -1;

    // Missing or mistyped keys, and ids beyond int, keep the defaults above.
    static PieceStateVO fromJSON(const platform::runtime::Json::Value& o);
    // x and y are written to the hundredth of a pixel.
    platform::runtime::Json::Value toJSON() const;
    static double roundedCoordinate(double v);
    // An integer of the file as an id; nullopt beyond int.
    static std::optional<int> toId(std::int64_t v);
    static std::optional<int> toId(std::uint64_t v);

    bool operator==(const PieceStateVO&) const = default;
};

}  // namespace tarvo::puzzle
