#pragma once

#include <cstdint>

#include "platform/display/Filter.h"

namespace platform::display {

// A shadow cast `distance` units away at `angle` radians (0: to the right, pi/2: down).
class DropShadowFilter : public Filter {
public:
    explicit DropShadowFilter(float distance = 4, float angle = 0.785f, std::uint32_t color = 0x000000,
                              float alpha = 0.5f, float blur = 1, float resolution = 1)
        : Filter(color, alpha, blur, resolution), _distance(distance), _angle(angle) {}

    float distance() const { return _distance; }
    void setDistance(float v);
    float angle() const { return _angle; }
    void setAngle(float radians);

    Point offset() const override;

private:
    float _distance, _angle;
};

}  // namespace platform::display
