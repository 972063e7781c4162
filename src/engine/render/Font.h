#pragma once

#include <cstdint>
#include <vector>

// The game's typeface, with a second behind it for Chinese. Both are opened on first use, which throws if they cannot
// be. Widths are unhinted, so a text wraps in the same places at every window size.
namespace Font {

struct Bitmap {
    int width = 0;
    int height = 0;
    // From the pen on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// At font size 1.
float Advance(char32_t character);
bool Has(char32_t character);

// With an outline, it is the letter grown by that many pixels.
Bitmap Render(char32_t character, float pixelSize, float outlinePixels);
// Takes away from `outer` what `inner` covers, with the pen of `inner` that many pixels from that of `outer`, y up.
void CutOut(Bitmap& outer, const Bitmap& inner, int shiftX, int shiftY);

} // namespace Font
