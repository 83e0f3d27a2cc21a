#pragma once

#include <cstdint>

// The hot pixel loops are compiled for AVX2 as well as for any x86-64 processor, and the
// better one is chosen when the program loads: vector multiplies of 32-bit whole numbers
// need AVX2 (SSE2 spells them out lane by lane). Not in sanitizer builds: the choice runs
// before the sanitizer's runtime is up.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PLATFORM_PIXEL_LOOP_PLAIN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PLATFORM_PIXEL_LOOP_PLAIN
#endif
#if defined(__x86_64__) && defined(__has_attribute) && !defined(PLATFORM_PIXEL_LOOP_PLAIN)
#if __has_attribute(target_clones)
#define PLATFORM_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef PLATFORM_PIXEL_LOOP
#define PLATFORM_PIXEL_LOOP
#endif

namespace platform::bitmap {

// Filters baked into a bitmap's pixels: premultiplied 32-bit ARGB words (a cairo image
// surface's data), rows `stride` bytes apart.
//
// Both blur the bitmap's alpha with a box of blurX x blurY pixels (a box of 2 weighs the
// two outer pixels half: 1/4, 1/2, 1/4), `quality` times, and read it `distance` pixels
// away at `angleDegrees` (0: to the right, 90: down). Outside the bitmap the alpha is 0.

// Inner bevel: light falls from the angle's opposite side, so with 45 degrees the top-left
// rim lightens with the highlight and the bottom-right rim darkens with the shadow; fully
// transparent pixels and pixels far from the shape's edge keep their value; alpha is kept.
struct BevelFilter {
    double distance = 1;
    double angleDegrees = 45;
    std::uint32_t highlightColor = 0xFFFFFF;
    double highlightAlpha = 0.6;
    std::uint32_t shadowColor = 0x000000;
    double shadowAlpha = 0.6;
    int blurX = 2;
    int blurY = 2;
    double strength = 1;
    int quality = 1;
};

// Outer drop shadow: the shape's blurred alpha in one colour, offset along the angle and
// drawn behind the bitmap (it adds alpha outside the shape); opaque pixels keep their value.
struct DropShadowFilter {
    double distance = 1;
    double angleDegrees = 45;
    std::uint32_t color = 0x000000;
    double alpha = 0.4;
    int blurX = 2;
    int blurY = 2;
    double strength = 1;
    int quality = 1;
};

// Which pixels a filter visits. Only a band along the shape's edge can change (each
// pixel depends on the alpha a few pixels around it), so Rim visits the blocks of pixels
// near a change of alpha and gives the same bitmap as Whole, which visits every block.
enum class FilterExtent { Whole, Rim };

void applyBevel(std::uint8_t* argb, int width, int height, int stride, const BevelFilter& filter,
                FilterExtent extent = FilterExtent::Rim);
void applyDropShadow(std::uint8_t* argb, int width, int height, int stride, const DropShadowFilter& filter,
                     FilterExtent extent = FilterExtent::Rim);
// The bevel, then the drop shadow: the same pixels in one walk, over one blur when their
// blurs are alike.
void applyBevelAndDropShadow(std::uint8_t* argb, int width, int height, int stride, const BevelFilter& bevel,
                             const DropShadowFilter& shadow, FilterExtent extent = FilterExtent::Rim);

}  // namespace platform::bitmap
