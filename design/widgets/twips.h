// Screen measures of the forms: twips, at a fixed 15 twips a pixel.
#pragma once

namespace design {

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels (the integer part of twips / 15, as the forms are laid out).
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

struct TwipSize {
    int width = 0, height = 0;
    friend bool operator==(const TwipSize&, const TwipSize&) = default;
};

}  // namespace design
