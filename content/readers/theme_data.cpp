/*
 * Reads a map's theme file into a ThemeData, checking each value on the way so that a slip is
 * reported on the very field that holds it. ReadTheme goes through the file from top to bottom:
 * name and surround, the optional water, then the edge props, ground patches and outer bands. Each
 * list passes Bound before its entries are read, and kinds and sides are checked against known
 * names. Nothing is built here; the result is plain data.
 */
#include "content/readers/theme_data.h"

#include <map>

#include "content/models/theme_props.h"
#include "content/objects/world_beyond.h"

namespace content {
namespace {

// Enough for a busy setting; a slip in a file cannot fill the scene with thousands of objects.
constexpr std::size_t kMaxEdgeProps = 200;
constexpr std::size_t kMaxPatches = 200;
constexpr std::size_t kMaxBands = 8;
constexpr std::size_t kMaxColors = 8;
constexpr float kMaxDistance = 200;
// Closer than this a band would be one wall of objects, and too many of them.
constexpr float kMinSpacing = 1.5f;
constexpr float kMaxSpacing = 200;

// The iterator is dereferenced right after the check, so this relies on Fail never returning. The
// same holds for the other checks here, which carry on as if the value were good.
FenceSide ReadSide(const Field& field) {
  static const std::map<std::string, FenceSide> sides{
      {"north", FenceSide::North}, {"south", FenceSide::South}, {"east", FenceSide::East}, {"west", FenceSide::West}};
  const auto it = sides.find(field.String());
  if (it == sides.end()) field.Fail("expected north, south, east or west");
  return it->second;
}

// Accepts only names that have an entry in the prop builder table, so an unknown kind stops the
// reading here.
std::string ThemeKind(const Field& field) {
  const std::string kind = field.String();
  if (!ThemePropBuilders().count(kind)) field.Fail("unknown theme prop kind '" + kind + "'");
  return kind;
}

// The limit itself is allowed: 200 edge props pass and 201 fail.
void Bound(const Field& list, std::size_t most, const std::string& what) {
  if (list.Size() > most) list.Fail("expected at most " + std::to_string(most) + " " + what);
}

}  // namespace

ThemeData ReadTheme(const ContentFile& file) {
  const Field root = file.root();
  // Filled by position, so the order must match the fields of ThemeData. The five empty braces are
  // water, waterSides, edge, patches and beyond; without a water block the first two stay as they
  // are here.
  ThemeData theme{root["name"].String(), root["surround"].Color(), {}, {}, {}, {}, {}};
  if (root.Has("water")) {
    const Field water = root["water"];
    theme.water = water["color"].Color();
    const Field sides = water["sides"];
    Bound(sides, 4, "sides");
    for (std::size_t i = 0; i < sides.Size(); ++i) theme.waterSides.push_back(ReadSide(sides[i]));
  }
  const Field edge = root["edge"];
  Bound(edge, kMaxEdgeProps, "edge props");
  for (std::size_t i = 0; i < edge.Size(); ++i) {
    const Field prop = edge[i];
    theme.edge.push_back({ThemeKind(prop["kind"]), ReadSide(prop["side"]), prop["along"].NumberIn(-1, 1),
                          prop.Has("turn") ? prop["turn"].NumberIn(-360, 360) : 0.0f});
  }
  const Field patches = root["patches"];
  Bound(patches, kMaxPatches, "patches");
  for (std::size_t i = 0; i < patches.Size(); ++i) {
    const Field patch = patches[i];
    const std::string kind = ThemeKind(patch["kind"]);
    // Anywhere on the ground means on some route: only what the cleaner walks over.
    if (!FlatThemeProps().count(kind))
      patch["kind"].Fail("'" + kind + "' stands up; only flat kinds may lie on the ground");
    const Field at = patch["at"];
    // Checked before indexing, so a list of one or three numbers is refused rather than read in
    // part.
    if (at.Size() != 2) at.Fail("expected [u, v]");
    theme.patches.push_back({kind, at[0].NumberIn(-1, 1), at[1].NumberIn(-1, 1),
                             patch.Has("turn") ? patch["turn"].NumberIn(-360, 360) : 0.0f});
  }
  const Field bands = root["beyond"];
  Bound(bands, kMaxBands, "bands");
  for (std::size_t i = 0; i < bands.Size(); ++i) {
    const Field band = bands[i];
    const std::string kind = band["kind"].String();
    if (!IsBeyondKind(kind)) band["kind"].Fail("unknown kind '" + kind + "'");
    BeyondBand read{
        kind, band["distance"].NumberIn(0, kMaxDistance), band["spacing"].NumberIn(kMinSpacing, kMaxSpacing), {}};
    const Field colors = band["colors"];
    Bound(colors, kMaxColors, "colours");
    for (std::size_t c = 0; c < colors.Size(); ++c) read.colors.push_back(colors[c].Color());
    // A band needs a colour to give its objects, so an empty list is refused.
    if (read.colors.empty()) colors.Fail("expected at least one colour");
    theme.beyond.push_back(std::move(read));
  }
  return theme;
}

}  // namespace content
