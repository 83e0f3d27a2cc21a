#pragma once

namespace tarvo::puzzle {

// The logical stage a device screen gets: every view lays out against width x height,
// which the engine draws into the viewport (device pixels).
struct LogicalStage {
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    int width = 1024;
    int height = 768;

    // The engine's content scale factor: viewport width over logical width.
    double contentScaleFactor() const { return static_cast<double>(viewportWidth) / width; }

    // fullWidth x fullHeight is the screen as the device reports it (possibly portrait).
    static LogicalStage forScreen(int fullWidth, int fullHeight);
};

}  // namespace tarvo::puzzle
