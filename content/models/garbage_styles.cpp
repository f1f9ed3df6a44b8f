/*
 * Serves one look-up over a constant table of garbage settings. A map index picks a row, and the
 * caller gets a reference into the table rather than a copy, so nothing is built or changed at run
 * time and the reference stays good for the whole program. The rows mix shared colours with shades
 * of their own. Their position is the only link between a map and its look, so putting a row in
 * the middle moves the maps after it on to other settings.
 */
#include "content/models/garbage_styles.h"

#include <cstddef>

namespace content {
namespace {

using platform::Color;

// These tints are shared by several rows, so a change to one recolours each setting that names it.
// To alter a single map, write the shade in its row, as the backyard does for its brown bag.
constexpr Color kBlackBag{0.16f, 0.17f, 0.2f, 1};
constexpr Color kGreenBag{0.3f, 0.62f, 0.32f, 1};
constexpr Color kBlueBag{0.27f, 0.47f, 0.8f, 1};
constexpr Color kGreenGlass{0.36f, 0.74f, 0.5f, 1};
constexpr Color kClearGlass{0.62f, 0.82f, 0.92f, 1};
constexpr Color kBrownGlass{0.62f, 0.42f, 0.22f, 1};
constexpr Color kRedCan{0.92f, 0.3f, 0.28f, 1};
constexpr Color kSilverCan{0.75f, 0.78f, 0.82f, 1};
constexpr Color kYellowCan{0.98f, 0.72f, 0.2f, 1};
constexpr Color kCardboard{0.8f, 0.6f, 0.38f, 1};
constexpr Color kPaper{0.96f, 0.95f, 0.9f, 1};

// Ten settings, one a map: park, backyard, beach, school yard, market street, car park,
// harbour, camp site, railway station, festival grounds.
const GarbageStyle kStyles[] = {
    {{kBlackBag, kGreenBag, kBlueBag},
     {kGreenGlass, kClearGlass, kBrownGlass},
     {kRedCan, kSilverCan, kYellowCan},
     kCardboard,
     kPaper,
     PieceKind::Ball,
     {{{0.98f, 0.42f, 0.62f, 1}, {0.35f, 0.75f, 0.95f, 1}}},
     0.12f},
    {{kBlackBag, {0.55f, 0.4f, 0.28f, 1}, kGreenBag},
     {kGreenGlass, kBrownGlass, kClearGlass},
     {kSilverCan, kRedCan, {0.3f, 0.7f, 0.4f, 1}},
     {0.72f, 0.52f, 0.34f, 1},
     kPaper,
     PieceKind::Crate,
     {{{0.88f, 0.45f, 0.3f, 1}, {0.7f, 0.5f, 0.3f, 1}}},
     0.15f},
    {{kBlueBag, {0.98f, 0.85f, 0.3f, 1}, kBlackBag},
     {kClearGlass, {0.4f, 0.85f, 0.8f, 1}, kGreenGlass},
     {kYellowCan, {0.2f, 0.75f, 0.85f, 1}, kRedCan},
     kCardboard,
     {0.99f, 0.97f, 0.88f, 1},
     PieceKind::Cup,
     {{{0.98f, 0.5f, 0.25f, 1}, {0.25f, 0.6f, 0.95f, 1}}},
     0.2f},
    {{kBlackBag, kBlueBag, {0.85f, 0.3f, 0.35f, 1}},
     {kClearGlass, kGreenGlass, kClearGlass},
     {kRedCan, {0.55f, 0.4f, 0.85f, 1}, kSilverCan},
     kCardboard,
     {0.98f, 0.98f, 0.95f, 1},
     PieceKind::Box,
     {{{0.95f, 0.85f, 0.3f, 1}, {0.45f, 0.8f, 0.45f, 1}}},
     0.2f},
    {{kGreenBag, kBlackBag, {0.95f, 0.6f, 0.2f, 1}},
     {kBrownGlass, kGreenGlass, kClearGlass},
     {kYellowCan, kRedCan, kSilverCan},
     {0.78f, 0.62f, 0.4f, 1},
     kPaper,
     PieceKind::Ball,
     {{{0.98f, 0.55f, 0.15f, 1}, {0.55f, 0.8f, 0.25f, 1}}},
     0.22f},
    {{kBlackBag, {0.4f, 0.42f, 0.46f, 1}, kBlueBag},
     {kBrownGlass, kClearGlass, kGreenGlass},
     {kSilverCan, {0.2f, 0.3f, 0.7f, 1}, kRedCan},
     kCardboard,
     kPaper,
     PieceKind::Hubcap,
     {{{0.8f, 0.83f, 0.87f, 1}, {0.65f, 0.68f, 0.72f, 1}}},
     0.15f},
    {{kBlueBag, kBlackBag, {0.9f, 0.45f, 0.2f, 1}},
     {kGreenGlass, kClearGlass, kBrownGlass},
     {kSilverCan, kRedCan, kSilverCan},
     {0.7f, 0.55f, 0.38f, 1},
     kPaper,
     PieceKind::Crate,
     {{{0.35f, 0.55f, 0.75f, 1}, {0.92f, 0.35f, 0.3f, 1}}},
     0.2f},
    {{kGreenBag, kBlackBag, {0.55f, 0.45f, 0.3f, 1}},
     {kBrownGlass, kGreenGlass, kBrownGlass},
     {kSilverCan, kYellowCan, kRedCan},
     kCardboard,
     kPaper,
     PieceKind::Log,
     {{{0.55f, 0.36f, 0.2f, 1}, {0.62f, 0.45f, 0.28f, 1}}},
     0.2f},
    {{kBlackBag, kBlueBag, kBlackBag},
     {kClearGlass, kBrownGlass, kGreenGlass},
     {kRedCan, kSilverCan, kYellowCan},
     kCardboard,
     {0.9f, 0.9f, 0.86f, 1},
     PieceKind::Cup,
     {{{0.98f, 0.98f, 0.96f, 1}, {0.55f, 0.35f, 0.22f, 1}}},
     0.2f},
    {{kBlueBag, {0.85f, 0.35f, 0.75f, 1}, kGreenBag},
     {kClearGlass, kGreenGlass, {0.85f, 0.45f, 0.65f, 1}},
     {kRedCan, kYellowCan, {0.3f, 0.8f, 0.6f, 1}},
     kCardboard,
     kPaper,
     PieceKind::Cup,
     {{{0.95f, 0.3f, 0.3f, 1}, {0.98f, 0.85f, 0.25f, 1}}},
     0.25f},
};

// Counted from the table itself, so that a row added at the end joins the cycle without another
// number to keep in step.
constexpr std::size_t kStyleCount = sizeof(kStyles) / sizeof(kStyles[0]);

}  // namespace

// With ten rows, index 12 reads row 12 % 10 = 2, the beach. The test for a negative index must
// come before the cast: -1 turned into an unsigned size would be a huge number, and the remainder
// would pick an unrelated row instead of the first.
const GarbageStyle& GarbageStyleOf(int mapIndex) {
  return kStyles[mapIndex < 0 ? 0 : static_cast<std::size_t>(mapIndex) % kStyleCount];
}

}  // namespace content
