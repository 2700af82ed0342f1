// The looks of the 4D view in plain numbers, read by the frame (render/) and the legend (viewer/)
// alike, so the legend's swatches are the colours the objects get.
//
// Work in execution and late work keep the object's own lit look, texture included, and get a lit
// colour laid over it: the pixel is (1 - Alpha) * own + Alpha * tint, both lit the same way, so the
// shape still reads through the tint. Late work also gets diagonal stripes over that: its violet
// alone could pass for the red vegetation or the blue river in a dim or distant corner.
// Work not started is a ghost: its colour replaces the look, faint and translucent.
#pragma once

struct TTint4D {
    float R = 0, G = 0, B = 0; // what a face lit head-on shows
    float Alpha = 0;           // its share of the pixel
};

inline constexpr TTint4D kInExecutionTint{1.0f, 0.85f, 0.1f, 0.6f}; // amber yellow
inline constexpr TTint4D kLateTint{0.45f, 0.08f, 0.85f, 0.6f};      // violet, far from red and blue
inline constexpr TTint4D kLateStripe{0.16f, 0.0f, 0.3f, 0.75f};     // dark violet, over the tint
inline constexpr TTint4D kGhostLook{0.8f, 0.85f, 0.9f, 0.18f};

// The stripes are fixed to the window's pixels, counted from the bottom-left: a pixel lies on a
// stripe when (x + y) mod kLateStripePeriod < kLateStripeWidth, lines that run down to the right.
// The frame repeats a texture one period square over the window, and GL 1.1 textures have sides
// that are powers of two.
inline constexpr int kLateStripePeriod = 8;
inline constexpr int kLateStripeWidth = 3;
static_assert((kLateStripePeriod & (kLateStripePeriod - 1)) == 0);

// The one layer that gives the same pixel as laying below, then above, over a colour.
constexpr TTint4D Over(const TTint4D& below, const TTint4D& above) {
    const float alpha = 1.0f - (1.0f - below.Alpha) * (1.0f - above.Alpha);
    const float keep = (1.0f - above.Alpha) * below.Alpha;
    return {(keep * below.R + above.Alpha * above.R) / alpha,
            (keep * below.G + above.Alpha * above.G) / alpha,
            (keep * below.B + above.Alpha * above.B) / alpha, alpha};
}

constexpr bool OnLateStripe(int x, int y) {
    const int phase = (x + y) % kLateStripePeriod;
    return (phase < 0 ? phase + kLateStripePeriod : phase) < kLateStripeWidth;
}
