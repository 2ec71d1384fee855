/*
 * Scales and overlays bitmaps whose pixels hold alpha in the top byte. Colours are multiplied by
 * alpha while they are mixed and divided by it again when packed. `resampled` builds one `Filter`
 * per axis, then for each target row blends source rows into a buffer and blends that buffer's
 * columns into pixels. Large regions are split into bands of target rows that share the filters
 * and write to separate rows.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <vector>

namespace pelvaro {
namespace {

/// Source pixels from which resampling is shared among threads, and how many at most.
constexpr long kLeastWorkInBands = 1'000'000;
constexpr int kMostBands = 4;

/// Blue, green and red, each multiplied by alpha, and alpha: mixing these leaves no dark fringe.
using Mix = float __attribute__((vector_size(16)));
using Channels = int __attribute__((vector_size(16)));

Mix unpack(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    // The fourth channel starts as 1, so the product leaves alpha itself there: blue 200 at alpha
    // 128 becomes 25600 beside 128.
    return __builtin_convertvector((Channels{channel(0), channel(8), channel(16), 1}), Mix) *
           static_cast<float>(channel(24));
}

std::uint32_t pack(Mix mix) {
    const float alpha = mix[3];
    // Such an alpha would round to 0, and leaving here also avoids dividing by zero.
    if (alpha < 0.5f) return 0;
    Mix straight = mix * (1 / alpha);
    straight[3] = alpha;
    // Adding a half makes the truncating conversion round to nearest.
    const Channels c = __builtin_convertvector(straight + 0.5f, Channels);
    return static_cast<std::uint32_t>(c[3]) << 24 | static_cast<std::uint32_t>(c[2] << 16 | c[1] << 8 | c[0]);
}

/// For each target pixel along one axis, the source pixels it covers and by how much. Shrinking averages the
/// covered area; enlarging interpolates. Nothing outside the region is read, so tiles do not bleed.
struct Filter {
    struct Taps {
        int first = 0;
        int count = 0;
        const float* weights = nullptr;
    };

    // Rounds the region to whole pixels and keeps at least one, even for a zero length. Both sizes
    // must be above zero, which `resampled` checks first.
    Filter(float start, float length, int sourceSize, int targetSize)
        : low(std::clamp(static_cast<int>(std::lround(start)), 0, sourceSize - 1)),
          high(std::clamp(static_cast<int>(std::lround(start + length)), low + 1, sourceSize)) {
        const float step = static_cast<float>(high - low) / static_cast<float>(targetSize);
        // Shrinking 100 pixels to 25 gives step 4 and reach 2, so target 0 averages pixels 0 to 3
        // at 0.25 each. Enlarging 2 to 4 gives step 0.5 and reach 0.5: target 1 covers 0.25 to
        // 1.25, which is 0.75 of pixel 0 and 0.25 of pixel 1.
        const float reach = std::max(step, 1.0f) / 2;
        const auto stride = static_cast<std::size_t>(2 * reach) + 3;
        // Sized once, because the taps point into this storage; growing it later, or copying the
        // filter, would leave them pointing elsewhere.
        weights.resize(stride * targetSize);
        for (int i = 0; i < targetSize; ++i) {
            const float centre = static_cast<float>(low) + (static_cast<float>(i) + 0.5f) * step;
            const float from = std::max(centre - reach, static_cast<float>(low));
            const float to = std::min(centre + reach, static_cast<float>(high));
            float* own = &weights[stride * i];
            Taps tap{static_cast<int>(from), 0, own};
            for (auto pixel = static_cast<float>(tap.first); pixel < to; ++pixel) {
                // Dividing by the clipped width makes the weights add up to 1 at the edges too.
                own[tap.count++] = (std::min(pixel + 1, to) - std::max(pixel, from)) / (to - from);
            }
            taps.push_back(tap);
        }
    }

    // Must be declared before `high`, whose initializer reads it.
    int low;
    int high;
    std::vector<float> weights;
    std::vector<Taps> taps;
};

}  // namespace

Bitmap Bitmap::resampled(const Rect& region, int toWidth, int toHeight) const {
    Bitmap result(toWidth, toHeight);
    if (pixels.empty() || result.pixels.empty()) return result;
    const Filter across(region.x, region.width, width, toWidth);
    const Filter down(region.y, region.height, height, toHeight);
    const auto resampleRows = [&](int top, int bottom) {
        // Each band has its own buffer, as wide as the source so that source columns index it
        // directly.
        std::vector<Mix> row(width);
        for (int y = top; y < bottom; ++y) {
            const Filter::Taps& rows = down.taps[y];
            std::fill(row.begin() + across.low, row.begin() + across.high, Mix{});
            for (int i = 0; i < rows.count; ++i) {
                for (int x = across.low; x < across.high; ++x)
                    row[x] += unpack(at(x, rows.first + i)) * rows.weights[i];
            }
            for (int x = 0; x < toWidth; ++x) {
                const Filter::Taps& columns = across.taps[x];
                Mix sum{};
                for (int i = 0; i < columns.count; ++i) sum += row[columns.first + i] * columns.weights[i];
                result.at(x, y) = pack(sum);
            }
        }
    };
    // A backdrop is read in bands side by side: its first frame waits for it.
    const long work = static_cast<long>(across.high - across.low) * (static_cast<long>(down.high) - down.low);
    // No more bands than target rows, so none is empty. Ten rows in four bands split into 0-2,
    // 2-5, 5-7 and 7-10, each end exclusive.
    const int bands = work < kLeastWorkInBands ? 1 : std::min(kMostBands, toHeight);
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band)
        others.push_back(std::async(std::launch::async | std::launch::deferred, resampleRows,
                                    band * toHeight / bands, (band + 1) * toHeight / bands));
    resampleRows(0, toHeight / bands);
    // The bands refer to locals of this function, so all must finish before it returns. A deferred
    // one runs here, inside `get`.
    for (auto& other : others) other.get();
    return result;
}

void Bitmap::blend(const Bitmap& other, int x, int y) {
    // The loops cover the overlap alone: with `x` at -3, column 0 takes column 3 of `other`.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            const std::uint32_t over = other.at(column - x, row - y);
            if (over >> 24 == 0) continue;
            std::uint32_t& under = at(column, row);
            const Mix top = unpack(over);
            // Over an empty pixel the new one is copied, sparing it a rounding trip. Otherwise the
            // lower pixel keeps what the upper lets through: alpha 128 over 255 gives 128 + 127 =
            // 255.
            under = under >> 24 == 0 ? over : pack(top + unpack(under) * (1 - top[3] / 255));
        }
    }
}

std::uint64_t Picture::nextId() {
    static std::atomic<std::uint64_t> last = 0;
    // Counts up before returning, so ids start at 1, and the atomic gives concurrent callers
    // different ones.
    return ++last;
}

}  // namespace pelvaro
