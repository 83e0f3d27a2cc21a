#pragma once

#include <filesystem>

namespace mediagen {

// Writes puzzlePieceSnap.wav, puzzleCompleted.wav and buttonClick.wav (16-bit mono PCM, 44.1 kHz).
void writeSounds(const std::filesystem::path& dir);

}  // namespace mediagen
