/*
 * Builds the props that belong to particular settings, each from a handful of coloured primitive
 * shapes. A builder adds its parts as children of the object it is given, in that object's local
 * space with the ground at y = 0, and returns a rough size for the prop, which at times leaves out
 * parts that overhang. Large parts mostly go through AddShape and cast shadows; small or flat ones
 * go through AddDetail and cast none. The builders keep no state between calls. ThemePropBuilders
 * hands them out by kind name, and FlatThemeProps names the low ones among the same kinds.
 */
#include "content/models/theme_props.h"

#include "content/models/prop_palette.h"
#include "content/models/shapes.h"
#include "platform/rendering.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vec3;
using namespace palette;

// These add to the shared palette, whose names are visible here without a prefix. A constant
// declared here under a palette name would hide the shared one without any error.
const Color kDarkMetal{0.3f, 0.33f, 0.38f, 1};
const Color kWater{0.31f, 0.7f, 0.91f, 1};
const Color kStone{0.78f, 0.76f, 0.72f, 1};
const Color kPaint{0.98f, 0.96f, 0.86f, 1};

// Flat things lie this high, above the ground and under everything that stands on it.
constexpr float kFlat = 0.02f;

// Sets the rotation and hands the same object back, so it can wrap a shape call. Sizes are given
// before the turn: a capsule of {0.9, 2.4, 0.9} turned 90 degrees about z ends up 2.4 long in x.
GameObject& Turned(GameObject& object, Vec3 angles) {
  object.transform.SetLocalEulerAngles(angles);
  return object;
}

// City park
Vec3 Fountain(GameObject& p) {
  AddShape(p, "Basin", MeshShape::Cylinder, {2.4f, 0.5f, 2.4f}, kStone, {0, 0.25f, 0});
  // The basin is a solid cylinder with its top at 0.5, so the water disc sits at 0.51 to show
  // above it instead of sharing its plane.
  AddDetail(p, "Pool", MeshShape::Disc, {2.1f, 1, 2.1f}, kWater, {0, 0.51f, 0});
  AddShape(p, "Column", MeshShape::Cylinder, {0.35f, 1.2f, 0.35f}, kStone, {0, 0.9f, 0});
  AddDetail(p, "Spray", MeshShape::Sphere, {0.7f, 0.4f, 0.7f}, {0.75f, 0.92f, 1.0f, 1}, {0, 1.55f, 0});
  return {2.4f, 1.7f, 2.4f};
}

// The capsule is laid along x, with its centre at 0.45, equal to its radius, so that it rests on
// the ground. The returned size is that of the capsule as it lies, not of the upright shape passed
// in.
Vec3 Hedge(GameObject& p) {
  Turned(AddShape(p, "Hedge", MeshShape::Capsule, {0.9f, 2.4f, 0.9f}, {0.28f, 0.58f, 0.25f, 1}, {0, 0.45f, 0}),
         {0, 0, 90});
  for (float x : {-0.6f, 0.3f})
    AddDetail(p, "Blossom", MeshShape::Sphere, Vec3(0.22f), {1.0f, 0.7f, 0.8f, 1}, {x, 0.85f, -0.2f});
  return {2.4f, 0.9f, 0.9f};
}

Vec3 Pond(GameObject& p) {
  AddDetail(p, "Bank", MeshShape::Disc, {3.4f, 1, 2.4f}, {0.55f, 0.72f, 0.42f, 1}, {0, kFlat, 0});
  // Twice the flat height puts the water at 0.04 over the bank at 0.02; at the same height the two
  // discs would fight for the same pixels. The bank shows as a rim 0.2 wide.
  AddDetail(p, "Water", MeshShape::Disc, {3.0f, 1, 2.0f}, kWater, {0, kFlat * 2, 0});
  AddDetail(p, "Duck", MeshShape::Sphere, {0.3f, 0.22f, 0.4f}, kYellow, {0.5f, 0.1f, 0.2f});
  return {3.4f, 0.2f, 2.4f};
}

Vec3 PicnicBlanket(GameObject& p) {
  // The counters are floats so they can go straight into the positions, and small whole numbers
  // compare exactly. Squares 0.8 wide at -0.4 and 0.4 meet in the middle and span 1.6; those on
  // the diagonal are red, the other two white.
  for (float row = 0; row < 2; ++row)
    for (float column = 0; column < 2; ++column)
      AddDetail(p, "Check", MeshShape::Cube, {0.8f, 0.02f, 0.8f}, row == column ? kRed : kWhite,
                {-0.4f + 0.8f * column, kFlat, -0.4f + 0.8f * row});
  AddDetail(p, "Basket", MeshShape::Cube, {0.4f, 0.25f, 0.3f}, kWood, {0.3f, 0.14f, 0.2f});
  return {1.6f, 0.3f, 1.6f};
}

Vec3 LitterBin(GameObject& p) {
  AddShape(p, "Bin", MeshShape::Cylinder, {0.55f, 0.8f, 0.55f}, {0.2f, 0.5f, 0.32f, 1}, {0, 0.4f, 0});
  // The lid is 0.08 thick and centred at 0.84, so its underside meets the bin's top at 0.8.
  AddDetail(p, "Lid", MeshShape::Cylinder, {0.6f, 0.08f, 0.6f}, kDarkMetal, {0, 0.84f, 0});
  return {0.6f, 0.9f, 0.6f};
}

// Backyard
Vec3 Shed(GameObject& p) {
  AddShape(p, "Walls", MeshShape::Cube, {2.2f, 1.8f, 1.8f}, {0.55f, 0.7f, 0.62f, 1}, {0, 0.9f, 0});
  // Opposite turns make the two panels rise towards the middle, where they cross at about 2.28
  // high. Each is long enough to pass the ridge and, at the other end, to reach about 1.16 from
  // the centre, just beyond the wall at 1.1. Change the angle, length and offset together or the
  // ridge opens.
  Turned(AddShape(p, "Roof", MeshShape::Cube, {1.45f, 0.12f, 2.1f}, kDarkWood, {-0.5f, 2.05f, 0}), {0, 0, 25});
  Turned(AddShape(p, "Roof", MeshShape::Cube, {1.45f, 0.12f, 2.1f}, kDarkWood, {0.5f, 2.05f, 0}), {0, 0, -25});
  // The wall's face is at z = -0.9, so the door dips slightly into it and stands 0.045 out in
  // front.
  AddDetail(p, "Door", MeshShape::Cube, {0.6f, 1.3f, 0.05f}, kWhite, {0, 0.65f, -0.92f});
  return {2.2f, 2.4f, 1.8f};
}

Vec3 Clothesline(GameObject& p) {
  for (float x : {-1.3f, 1.3f}) AddShape(p, "Post", MeshShape::Cylinder, {0.1f, 1.8f, 0.1f}, kMetal, {x, 0.9f, 0});
  AddDetail(p, "Line", MeshShape::Cube, {2.6f, 0.03f, 0.03f}, kWhite, {0, 1.7f, 0});
  const Color shirts[] = {kBlue, kYellow, kRed};
  float along = 0;
  // The counter moves on by one per shirt, giving x = -0.7, 0 and 0.7. A shirt 0.6 tall centred at
  // 1.38 has its top at 1.68, right under the line.
  for (const Color& shirt : shirts)
    AddDetail(p, "Shirt", MeshShape::Cube, {0.5f, 0.6f, 0.04f}, shirt, {-0.7f + 0.7f * along++, 1.38f, 0});
  return {2.7f, 1.8f, 0.2f};
}

Vec3 PaddlingPool(GameObject& p) {
  AddDetail(p, "Ring", MeshShape::Cylinder, {2.2f, 0.3f, 2.2f}, {0.35f, 0.6f, 0.95f, 1}, {0, 0.15f, 0});
  // The ring is a filled cylinder 0.3 high, so the water has to lie just over its top to be seen.
  AddDetail(p, "Water", MeshShape::Disc, {1.9f, 1, 1.9f}, {0.55f, 0.85f, 0.98f, 1}, {0, 0.31f, 0});
  return {2.2f, 0.3f, 2.2f};
}

Vec3 Barbecue(GameObject& p) {
  for (float x : {-0.25f, 0.25f})
    AddDetail(p, "Leg", MeshShape::Cylinder, {0.06f, 0.8f, 0.06f}, kDarkMetal, {x, 0.4f, 0});
  AddShape(p, "Bowl", MeshShape::Sphere, {0.8f, 0.5f, 0.8f}, {0.15f, 0.15f, 0.17f, 1}, {0, 0.85f, 0});
  // At height 1.05 the bowl has narrowed to a radius of about 0.24, so the grill, with a radius of
  // 0.35, shows as a rim around it.
  AddDetail(p, "Grill", MeshShape::Disc, {0.7f, 1, 0.7f}, kMetal, {0, 1.05f, 0});
  return {0.8f, 1.1f, 0.8f};
}

Vec3 GardenGnome(GameObject& p) {
  AddShape(p, "Body", MeshShape::Cone, {0.4f, 0.5f, 0.4f}, kBlue, {0, 0.25f, 0});
  AddDetail(p, "Face", MeshShape::Sphere, Vec3(0.2f), {1.0f, 0.82f, 0.68f, 1}, {0, 0.55f, 0});
  // Shifted towards -z, the side the gnome faces, so that the beard comes out in front of the face
  // instead of being buried in it.
  AddDetail(p, "Beard", MeshShape::Cone, {0.2f, 0.2f, 0.1f}, kWhite, {0, 0.48f, -0.08f});
  AddDetail(p, "Hat", MeshShape::Cone, {0.24f, 0.35f, 0.24f}, kRed, {0, 0.78f, 0});
  return {0.4f, 0.95f, 0.4f};
}

// Beach
Vec3 SunLounger(GameObject& p) {
  AddShape(p, "Seat", MeshShape::Cube, {0.7f, 0.1f, 1.4f}, kWhite, {0, 0.3f, 0.2f});
  Turned(AddShape(p, "Back", MeshShape::Cube, {0.7f, 0.1f, 0.7f}, kWhite, {0, 0.5f, -0.7f}), {-35, 0, 0});
  AddDetail(p, "Cushion", MeshShape::Cube, {0.6f, 0.06f, 1.3f}, {0.2f, 0.75f, 0.75f, 1}, {0, 0.38f, 0.2f});
  return {0.7f, 0.8f, 2.0f};
}

// Built wholly from details, so the castle casts no shadow. The returned height of 0.45 is that of
// the corner towers and leaves out the flag.
Vec3 Sandcastle(GameObject& p) {
  const Color sand{0.9f, 0.78f, 0.52f, 1};
  AddDetail(p, "Keep", MeshShape::Cube, {0.6f, 0.35f, 0.6f}, sand, {0, 0.17f, 0});
  for (float x : {-0.35f, 0.35f})
    for (float z : {-0.35f, 0.35f})
      AddDetail(p, "Tower", MeshShape::Cylinder, {0.22f, 0.45f, 0.22f}, sand, {x, 0.22f, z});
  AddDetail(p, "Flag", MeshShape::Cube, {0.15f, 0.1f, 0.02f}, kRed, {0.07f, 0.55f, 0});
  return {0.9f, 0.45f, 0.9f};
}

Vec3 BeachBall(GameObject& p) {
  AddDetail(p, "Ball", MeshShape::Sphere, Vec3(0.45f), kWhite, {0, 0.22f, 0});
  // Each band is a flattened sphere 0.47 across inside a ball of 0.45, so it breaks the surface
  // just in a narrow strip around its widest circle. Flattening one along z and the other along x
  // makes the strips cross.
  AddDetail(p, "Band", MeshShape::Sphere, {0.47f, 0.47f, 0.16f}, kRed, {0, 0.22f, 0});
  AddDetail(p, "Band", MeshShape::Sphere, {0.16f, 0.47f, 0.47f}, kBlue, {0, 0.22f, 0});
  return {0.45f, 0.45f, 0.45f};
}

Vec3 LifeguardTower(GameObject& p) {
  for (float x : {-0.6f, 0.6f})
    for (float z : {-0.6f, 0.6f}) AddShape(p, "Leg", MeshShape::Cube, {0.12f, 2.0f, 0.12f}, kWhite, {x, 1.0f, z});
  // The hut is 1.0 high and centred at 2.5, so its floor rests on the legs' tops at 2.0; a change
  // in leg length has to move the hut and roof as well. The returned 1.4 is near the spread of the
  // legs and narrower than the hut and roof above them.
  AddShape(p, "Hut", MeshShape::Cube, {1.5f, 1.0f, 1.5f}, kRed, {0, 2.5f, 0});
  AddDetail(p, "Roof", MeshShape::Cube, {1.8f, 0.12f, 1.8f}, kWhite, {0, 3.05f, 0});
  return {1.4f, 3.1f, 1.4f};
}

Vec3 Surfboard(GameObject& p) {
  Turned(AddShape(p, "Board", MeshShape::Capsule, {0.5f, 2.0f, 0.12f}, {1.0f, 0.6f, 0.3f, 1}, {0, 1.0f, 0}), {8, 0, 0});
  // The board leans 8 degrees, its top going towards +z. At 0.2 above the board's centre that
  // shifts it by about 0.03, which is the stripe's z, and the stripe is a little wider and thicker
  // than the board so it shows on both faces.
  AddDetail(p, "Stripe", MeshShape::Cube, {0.52f, 0.12f, 0.14f}, kBlue, {0, 1.2f, 0.03f});
  return {0.5f, 2.0f, 0.4f};
}

// School yard
Vec3 Hopscotch(GameObject& p) {
  bool yellow = false;
  // Five squares run from z = -1.6 to 1.6 in steps of 0.8, with the colour flipping after each:
  // cream, yellow, cream, yellow, cream. The pair after the loop carries on at 2.4, side by side.
  for (float i = 0; i < 5; ++i, yellow = !yellow)
    AddDetail(p, "Square", MeshShape::Cube, {0.7f, 0.02f, 0.7f}, yellow ? kYellow : kPaint,
              {0, kFlat, -1.6f + 0.8f * i});
  AddDetail(p, "Square", MeshShape::Cube, {0.7f, 0.02f, 0.7f}, kYellow, {-0.4f, kFlat, 2.4f});
  AddDetail(p, "Square", MeshShape::Cube, {0.7f, 0.02f, 0.7f}, kPaint, {0.4f, kFlat, 2.4f});
  return {1.5f, 0.05f, 4.8f};
}

Vec3 FootballGoal(GameObject& p) {
  for (float x : {-1.5f, 1.5f}) AddShape(p, "Post", MeshShape::Cylinder, {0.12f, 1.6f, 0.12f}, kWhite, {x, 0.8f, 0});
  AddShape(p, "Bar", MeshShape::Cube, {3.1f, 0.12f, 0.12f}, kWhite, {0, 1.6f, 0});
  // One flat panel stands in for the net, 0.6 behind the posts. The returned depth of 0.4 is for
  // the frame and does not reach it.
  AddDetail(p, "Net", MeshShape::Cube, {3.0f, 1.5f, 0.04f}, {0.9f, 0.93f, 0.95f, 1}, {0, 0.8f, 0.6f});
  return {3.2f, 1.7f, 0.4f};
}

Vec3 BikeRack(GameObject& p) {
  for (float i = 0; i < 4; ++i)
    Turned(AddShape(p, "Loop", MeshShape::Capsule, {0.08f, 0.8f, 0.08f}, kMetal, {-0.9f + 0.6f * i, 0.4f, 0}),
           {0, 0, 0});
  AddShape(p, "Rail", MeshShape::Cube, {2.0f, 0.08f, 0.08f}, kMetal, {0, 0.78f, 0});
  // A cylinder stands along y, so it is turned about z to put its axle along x and the wheel
  // upright. Its x of -0.6 is midway between the first two loops, at -0.9 and -0.3.
  AddDetail(p, "Wheel", MeshShape::Cylinder, {0.6f, 0.05f, 0.6f}, kDarkMetal, {-0.6f, 0.32f, 0.15f})
      .transform.SetLocalEulerAngles({0, 0, 90});
  return {2.0f, 0.8f, 0.4f};
}

Vec3 Slide(GameObject& p) {
  AddShape(p, "Tower", MeshShape::Cube, {1.0f, 1.8f, 1.0f}, kYellow, {0, 0.9f, -1.0f});
  // The turn lifts the end near the tower to about 1.67 and drops the far end to about 0.13 at z =
  // 1.5. Length, angle and centre height work together here: a steeper or longer chute would go
  // into the ground.
  Turned(AddShape(p, "Chute", MeshShape::Cube, {0.7f, 0.1f, 2.4f}, kRed, {0, 0.9f, 0.6f}), {40, 0, 0});
  AddDetail(p, "Roof", MeshShape::Cone, {1.3f, 0.7f, 1.3f}, kBlue, {0, 2.15f, -1.0f});
  return {1.0f, 2.5f, 3.2f};
}

Vec3 CourtLines(GameObject& p) {
  for (float x : {-2.0f, 2.0f}) AddDetail(p, "Side", MeshShape::Cube, {0.1f, 0.02f, 6.0f}, kPaint, {x, kFlat, 0});
  for (float z : {-3.0f, 0.0f, 3.0f}) AddDetail(p, "End", MeshShape::Cube, {4.0f, 0.02f, 0.1f}, kPaint, {0, kFlat, z});
  AddDetail(p, "Spot", MeshShape::Disc, Vec3(0.9f), kPaint, {0, kFlat, 0});
  return {4.1f, 0.05f, 6.1f};
}

// Street market
Vec3 VegetableCrate(GameObject& p) {
  AddShape(p, "Crate", MeshShape::Cube, {1.0f, 0.5f, 0.7f}, kWood, {0, 0.25f, 0});
  const Color veg[] = {{0.95f, 0.45f, 0.15f, 1}, {0.4f, 0.75f, 0.25f, 1}, {0.8f, 0.2f, 0.25f, 1}};
  float along = 0;
  // Each heap is 0.32 wide and set 0.32 from the next, so the three touch. Their centres are just
  // above the crate's top at 0.5, which leaves the lower part sunk in the wood and the upper part
  // showing as a filled crate.
  for (const Color& colour : veg)
    AddDetail(p, "Veg", MeshShape::Sphere, {0.32f, 0.22f, 0.55f}, colour, {-0.32f + 0.32f * along++, 0.55f, 0});
  return {1.0f, 0.65f, 0.7f};
}

Vec3 PriceBoard(GameObject& p) {
  Turned(AddShape(p, "Board", MeshShape::Cube, {0.7f, 1.0f, 0.06f}, {0.18f, 0.2f, 0.22f, 1}, {0, 0.5f, -0.15f}),
         {-12, 0, 0});
  Turned(AddShape(p, "Board", MeshShape::Cube, {0.7f, 1.0f, 0.06f}, {0.18f, 0.2f, 0.22f, 1}, {0, 0.5f, 0.15f}),
         {12, 0, 0});
  AddDetail(p, "Chalk", MeshShape::Cube, {0.45f, 0.08f, 0.02f}, kWhite, {0, 0.7f, -0.2f});
  return {0.7f, 1.0f, 0.5f};
}

Vec3 SackPile(GameObject& p) {
  const Color sack{0.82f, 0.72f, 0.52f, 1};
  AddShape(p, "Sack", MeshShape::Capsule, {0.6f, 0.8f, 0.5f}, sack, {-0.3f, 0.35f, 0});
  AddShape(p, "Sack", MeshShape::Capsule, {0.6f, 0.8f, 0.5f}, sack, {0.35f, 0.35f, 0.1f});
  // Sits over the gap between the lower two and sinks into them a little: its underside is at 0.5
  // while their tops reach 0.75. The darker shade keeps it distinct.
  AddDetail(p, "Sack", MeshShape::Capsule, {0.55f, 0.7f, 0.45f}, {0.76f, 0.66f, 0.46f, 1}, {0, 0.85f, 0.05f});
  return {1.2f, 1.1f, 0.6f};
}

Vec3 HandCart(GameObject& p) {
  AddShape(p, "Bed", MeshShape::Cube, {1.2f, 0.35f, 0.8f}, {0.35f, 0.55f, 0.75f, 1}, {0, 0.6f, 0});
  // Wheels at 0.45 lie outside the bed, whose sides are at 0.4, and the turn about x puts their
  // axle along z, across the cart. The handle sticks out towards -x.
  for (float z : {-0.45f, 0.45f})
    AddDetail(p, "Wheel", MeshShape::Cylinder, {0.6f, 0.08f, 0.6f}, kDarkWood, {0, 0.3f, z})
        .transform.SetLocalEulerAngles({90, 0, 0});
  AddDetail(p, "Handle", MeshShape::Cube, {0.9f, 0.06f, 0.06f}, kDarkWood, {-1.0f, 0.75f, 0});
  AddDetail(p, "Melons", MeshShape::Sphere, {0.9f, 0.3f, 0.6f}, {0.35f, 0.6f, 0.25f, 1}, {0, 0.85f, 0});
  return {1.6f, 1.0f, 0.9f};
}

// The returned width of 0.9 is the table's, not the shade's 2.0. The shade starts above 2.0, so
// what it covers at ground level is not counted.
Vec3 MarketUmbrella(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.08f, 2.2f, 0.08f}, kWhite, {0, 1.1f, 0});
  AddShape(p, "Shade", MeshShape::Cone, {2.0f, 0.45f, 2.0f}, {0.3f, 0.7f, 0.45f, 1}, {0, 2.25f, 0});
  AddDetail(p, "Table", MeshShape::Cylinder, {0.9f, 0.06f, 0.9f}, kWood, {0, 0.75f, 0});
  return {0.9f, 2.5f, 0.9f};
}

// Car park
Vec3 ParkingLines(GameObject& p) {
  // Four lines at x = -3, -1, 1 and 3 mark out three bays, each 2.0 from line to line.
  for (float i = 0; i < 4; ++i)
    AddDetail(p, "Line", MeshShape::Cube, {0.12f, 0.02f, 3.0f}, kPaint, {-3.0f + 2.0f * i, kFlat, 0});
  AddDetail(p, "Arrow", MeshShape::Cube, {0.3f, 0.02f, 1.0f}, kYellow, {0, kFlat, -2.3f});
  return {6.2f, 0.05f, 4.0f};
}

Vec3 TicketMachine(GameObject& p) {
  AddShape(p, "Box", MeshShape::Cube, {0.6f, 1.4f, 0.45f}, {0.2f, 0.4f, 0.75f, 1}, {0, 0.7f, 0});
  // The box's face is at z = -0.225, so the thin screen is set to stand out from it by 0.015.
  AddDetail(p, "Screen", MeshShape::Cube, {0.35f, 0.25f, 0.02f}, {0.6f, 0.9f, 0.8f, 1}, {0, 1.1f, -0.23f});
  AddDetail(p, "P", MeshShape::Cube, {0.3f, 0.3f, 0.02f}, kWhite, {0, 1.55f, -0.05f});
  return {0.6f, 1.6f, 0.45f};
}

Vec3 TrafficCone(GameObject& p) {
  AddDetail(p, "Base", MeshShape::Cube, {0.45f, 0.05f, 0.45f}, {0.95f, 0.45f, 0.12f, 1}, {0, 0.025f, 0});
  AddDetail(p, "Cone", MeshShape::Cone, {0.32f, 0.4f, 0.32f}, {1.0f, 0.5f, 0.15f, 1}, {0, 0.24f, 0});
  // The cone has narrowed to about 0.14 at this height, so a band 0.22 across stands out all round
  // as a collar.
  AddDetail(p, "Band", MeshShape::Cylinder, {0.22f, 0.06f, 0.22f}, kWhite, {0, 0.27f, 0});
  return {0.45f, 0.45f, 0.45f};
}

// The returned size is that of the box alone. The arm reaches from the box's side at 0.25 to about
// 3.05 along +x and is not part of it.
Vec3 BarrierArm(GameObject& p) {
  AddShape(p, "Box", MeshShape::Cube, {0.5f, 1.0f, 0.5f}, kYellow, {0, 0.5f, 0});
  bool white = false;
  // Pieces 0.7 long at a pitch of 0.7 join without gaps: red, white, red, white. A change to the
  // length needs the same change to the pitch.
  for (float i = 0; i < 4; ++i, white = !white)
    AddDetail(p, "Arm", MeshShape::Cube, {0.7f, 0.12f, 0.1f}, white ? kWhite : kRed, {0.6f + 0.7f * i, 0.9f, 0});
  return {0.5f, 1.0f, 0.5f};
}

Vec3 Trolley(GameObject& p) {
  AddShape(p, "Basket", MeshShape::Cube, {0.6f, 0.45f, 0.9f}, kMetal, {0, 0.65f, 0});
  AddDetail(p, "Handle", MeshShape::Cube, {0.6f, 0.06f, 0.06f}, kRed, {0, 0.95f, -0.5f});
  for (float x : {-0.25f, 0.25f})
    for (float z : {-0.35f, 0.35f}) AddDetail(p, "Wheel", MeshShape::Sphere, Vec3(0.14f), kDarkMetal, {x, 0.07f, z});
  return {0.6f, 1.0f, 1.0f};
}

// Harbour
Vec3 Anchor(GameObject& p) {
  AddShape(p, "Shank", MeshShape::Cylinder, {0.16f, 1.4f, 0.16f}, kDarkMetal, {0, 0.7f, 0});
  // Laid along x, the capsule gives the prop its returned width of 1.2. The ring is turned about x
  // instead, so its round side faces along z.
  Turned(AddShape(p, "Arms", MeshShape::Capsule, {0.16f, 1.2f, 0.16f}, kDarkMetal, {0, 0.15f, 0}), {0, 0, 90});
  AddDetail(p, "Ring", MeshShape::Cylinder, {0.35f, 0.06f, 0.35f}, kDarkMetal, {0, 1.45f, 0})
      .transform.SetLocalEulerAngles({90, 0, 0});
  AddDetail(p, "Stock", MeshShape::Cube, {0.6f, 0.1f, 0.1f}, kDarkWood, {0, 1.2f, 0});
  return {1.2f, 1.5f, 0.3f};
}

Vec3 RopeCoil(GameObject& p) {
  const Color rope{0.85f, 0.75f, 0.55f, 1};
  AddDetail(p, "Coil", MeshShape::Cylinder, {0.9f, 0.15f, 0.9f}, rope, {0, 0.08f, 0});
  // The upper coil starts at 0.145, just below the lower one's top at 0.155, so no gap shows
  // between them; being narrower and darker, it reads as a second layer.
  AddDetail(p, "Coil", MeshShape::Cylinder, {0.7f, 0.15f, 0.7f}, {0.78f, 0.68f, 0.48f, 1}, {0, 0.22f, 0});
  return {0.9f, 0.3f, 0.9f};
}

Vec3 LobsterPot(GameObject& p) {
  AddShape(p, "Cage", MeshShape::Cube, {0.9f, 0.55f, 0.6f}, {0.3f, 0.45f, 0.35f, 1}, {0, 0.28f, 0});
  AddDetail(p, "Float", MeshShape::Sphere, Vec3(0.3f), {1.0f, 0.5f, 0.15f, 1}, {0.3f, 0.7f, 0});
  // The second cage rests on the first, whose top is at about 0.555, and is slightly smaller and
  // off centre so the stack does not look like one block.
  AddShape(p, "Cage", MeshShape::Cube, {0.8f, 0.5f, 0.55f}, {0.28f, 0.4f, 0.32f, 1}, {0.05f, 0.8f, 0.02f});
  return {0.9f, 1.05f, 0.6f};
}

Vec3 Buoy(GameObject& p) {
  AddShape(p, "Float", MeshShape::Sphere, {0.8f, 0.7f, 0.8f}, kRed, {0, 0.35f, 0});
  AddDetail(p, "Band", MeshShape::Cylinder, {0.82f, 0.14f, 0.82f}, kWhite, {0, 0.4f, 0});
  // The mast begins at 0.65, inside the float, whose top is at 0.7, so the two stay joined.
  AddDetail(p, "Mast", MeshShape::Cylinder, {0.06f, 0.6f, 0.06f}, kDarkMetal, {0, 0.95f, 0});
  return {0.8f, 1.2f, 0.8f};
}

Vec3 FishBox(GameObject& p) {
  AddShape(p, "Box", MeshShape::Cube, {0.9f, 0.35f, 0.6f}, {0.35f, 0.6f, 0.85f, 1}, {0, 0.17f, 0});
  AddDetail(p, "Ice", MeshShape::Cube, {0.8f, 0.02f, 0.5f}, {0.9f, 0.96f, 1.0f, 1}, {0, 0.35f, 0});
  // The fish lie along z at x = -0.2 and 0.2. Centred at 0.38 with a radius of 0.06, they are
  // partly sunk in the ice, which has its top at 0.36.
  for (float i = 0; i < 2; ++i)
    AddDetail(p, "Fish", MeshShape::Capsule, {0.12f, 0.5f, 0.12f}, kMetal, {-0.2f + 0.4f * i, 0.38f, 0})
        .transform.SetLocalEulerAngles({90, 0, 0});
  return {0.9f, 0.45f, 0.6f};
}

// Campsite
Vec3 LogSeat(GameObject& p) {
  AddShape(p, "Log", MeshShape::Cylinder, {0.55f, 1.8f, 0.55f}, kDarkWood, {0, 0.28f, 0})
      .transform.SetLocalEulerAngles({0, 0, 90});
  // The discs close the log's cut ends at x = -0.9 and 0.9. Each is moved 0.01 outwards so it does
  // not share a plane with the cylinder's cap, and turned to face away from the log: -90 degrees
  // about z points a disc's upper side to +x, 90 degrees to -x.
  for (float x : {-0.9f, 0.9f})
    AddDetail(p, "End", MeshShape::Disc, {0.45f, 1, 0.45f}, {0.85f, 0.7f, 0.45f, 1},
              {x + (x > 0 ? 0.01f : -0.01f), 0.28f, 0})
        .transform.SetLocalEulerAngles({0, 0, x > 0 ? -90.0f : 90.0f});
  return {1.8f, 0.55f, 0.55f};
}

Vec3 Caravan(GameObject& p) {
  AddShape(p, "Body", MeshShape::Capsule, {1.8f, 3.6f, 1.8f}, kWhite, {0, 1.2f, 0})
      .transform.SetLocalEulerAngles({90, 0, 0});
  AddDetail(p, "Stripe", MeshShape::Cube, {1.85f, 0.2f, 3.0f}, {0.3f, 0.65f, 0.7f, 1}, {0, 1.1f, 0});
  // One block runs right through the body, so it shows as a window on both sides; the stripe works
  // the same way. Both must stay wider than the body's 1.8 or they vanish inside it.
  AddDetail(p, "Window", MeshShape::Cube, {1.86f, 0.45f, 0.8f}, {0.55f, 0.75f, 0.9f, 1}, {0, 1.55f, 0.6f});
  for (float x : {-0.85f, 0.85f})
    AddDetail(p, "Wheel", MeshShape::Cylinder, {0.6f, 0.2f, 0.6f}, kDarkMetal, {x, 0.3f, 0})
        .transform.SetLocalEulerAngles({0, 0, 90});
  return {1.8f, 2.1f, 3.6f};
}

Vec3 Lantern(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.08f, 1.3f, 0.08f}, kDarkWood, {0, 0.65f, 0});
  // The glass starts at 1.25, a little below the pole's top at 1.3, and the cap overlaps the glass
  // in turn, so the stack has no gaps.
  AddDetail(p, "Glass", MeshShape::Cylinder, {0.26f, 0.3f, 0.26f}, {1.0f, 0.85f, 0.45f, 1}, {0, 1.4f, 0});
  AddDetail(p, "Top", MeshShape::Cone, {0.32f, 0.16f, 0.32f}, kDarkMetal, {0, 1.62f, 0});
  return {0.3f, 1.7f, 0.3f};
}

Vec3 Canoe(GameObject& p) {
  // The turn about x sends the length of 3.0 along z and the depth of 0.5 upwards, so the hull is
  // flatter than it is wide and, centred at 0.25, rests on the ground. The paddle lies across its
  // top at about 0.5.
  AddShape(p, "Hull", MeshShape::Capsule, {0.7f, 3.0f, 0.5f}, {0.85f, 0.35f, 0.2f, 1}, {0, 0.25f, 0})
      .transform.SetLocalEulerAngles({90, 0, 0});
  AddDetail(p, "Paddle", MeshShape::Cube, {0.1f, 0.04f, 1.6f}, kWood, {0.2f, 0.52f, 0});
  return {0.7f, 0.55f, 3.0f};
}

Vec3 Woodpile(GameObject& p) {
  // Each row has one log fewer than the row below: three, two, one. A row shifts by 0.17, about
  // half the 0.35 spacing, to lie over the gaps, and rises by 0.3, less than a log's 0.35
  // thickness, so the logs nest. The second row, for example, sits at x = -0.18 and 0.17, y =
  // 0.48.
  for (float row = 0; row < 3; ++row)
    for (float i = 0; i < 3 - row; ++i)
      AddShape(p, "Log", MeshShape::Cylinder, {0.35f, 1.3f, 0.35f}, row == 1 ? kWood : kDarkWood,
               {-0.35f + 0.35f * i + 0.17f * row, 0.18f + 0.3f * row, 0})
          .transform.SetLocalEulerAngles({90, 0, 0});
  return {1.1f, 0.9f, 1.3f};
}

// Railway station
Vec3 PlatformEdge(GameObject& p) {
  AddDetail(p, "Edge", MeshShape::Cube, {0.3f, 0.03f, 6.0f}, kYellow, {0, kFlat, 0});
  // Tiles 0.9 long at a pitch of 1.0 leave joints of 0.1 and run from z = -2.95 to 2.95, within
  // the yellow edge's length.
  for (float i = 0; i < 6; ++i)
    AddDetail(p, "Tile", MeshShape::Cube, {0.5f, 0.025f, 0.9f}, kStone, {0.5f, kFlat, -2.5f + 1.0f * i});
  return {1.0f, 0.05f, 6.0f};
}

Vec3 Timetable(GameObject& p) {
  for (float x : {-0.5f, 0.5f}) AddShape(p, "Leg", MeshShape::Cylinder, {0.08f, 1.6f, 0.08f}, kDarkMetal, {x, 0.8f, 0});
  AddShape(p, "Board", MeshShape::Cube, {1.3f, 0.8f, 0.08f}, {0.12f, 0.2f, 0.4f, 1}, {0, 1.7f, 0});
  // Rows at 1.9, 1.7 and 1.5 lie against the front of the board at z = -0.04 and stand out by
  // their own thickness.
  for (float i = 0; i < 3; ++i)
    AddDetail(p, "Line", MeshShape::Cube, {1.0f, 0.07f, 0.02f}, kYellow, {0, 1.9f - 0.2f * i, -0.05f});
  return {1.3f, 2.1f, 0.2f};
}

Vec3 LuggageCart(GameObject& p) {
  AddShape(p, "Bed", MeshShape::Cube, {1.0f, 0.1f, 1.6f}, kDarkMetal, {0, 0.3f, 0});
  const Color cases[] = {kRed, {0.45f, 0.3f, 0.2f, 1}, kBlue};
  float along = 0;
  for (const Color& colour : cases) {
    // The middle case lies on the other two.
    AddShape(p, "Case", MeshShape::Cube, {0.8f, 0.3f, 0.45f}, colour,
             {0, along == 1 ? 0.8f : 0.5f, -0.5f + 0.5f * along});
    ++along;
  }
  AddDetail(p, "Handle", MeshShape::Cube, {1.0f, 0.6f, 0.05f}, kDarkMetal, {0, 0.6f, -0.85f});
  return {1.0f, 1.0f, 1.7f};
}

Vec3 ClockPost(GameObject& p) {
  AddShape(p, "Post", MeshShape::Cylinder, {0.18f, 2.6f, 0.18f}, {0.15f, 0.35f, 0.25f, 1}, {0, 1.3f, 0});
  AddShape(p, "Clock", MeshShape::Cylinder, {0.8f, 0.25f, 0.8f}, {0.15f, 0.35f, 0.25f, 1}, {0, 2.8f, 0})
      .transform.SetLocalEulerAngles({90, 0, 0});
  // The clock's front is at z = -0.125. The face lies just ahead of it and the hand ahead of the
  // face; that order in z keeps each one visible. The turn of -90 degrees points the disc to -z,
  // where 90 would point it into the clock.
  AddDetail(p, "Face", MeshShape::Disc, {0.65f, 1, 0.65f}, kWhite, {0, 2.8f, -0.13f})
      .transform.SetLocalEulerAngles({-90, 0, 0});
  AddDetail(p, "Hand", MeshShape::Cube, {0.04f, 0.25f, 0.02f}, {0.1f, 0.1f, 0.1f, 1}, {0, 2.88f, -0.15f});
  return {0.8f, 3.2f, 0.3f};
}

Vec3 SignalLight(GameObject& p) {
  AddShape(p, "Mast", MeshShape::Cylinder, {0.14f, 2.4f, 0.14f}, kDarkMetal, {0, 1.2f, 0});
  AddShape(p, "Head", MeshShape::Cube, {0.4f, 0.9f, 0.3f}, {0.12f, 0.12f, 0.14f, 1}, {0, 2.6f, 0});
  // Both lamps are centred on the head's front face, so half of each sphere bulges out.
  AddDetail(p, "Red", MeshShape::Sphere, Vec3(0.22f), kRed, {0, 2.85f, -0.15f});
  AddDetail(p, "Green", MeshShape::Sphere, Vec3(0.22f), {0.3f, 0.9f, 0.45f, 1}, {0, 2.4f, -0.15f});
  return {0.4f, 3.05f, 0.3f};
}

// Festival grounds
Vec3 Balloons(GameObject& p) {
  AddShape(p, "Weight", MeshShape::Cube, Vec3(0.3f), kDarkMetal, {0, 0.15f, 0});
  const Color colours[] = {kRed, kYellow, kBlue, {0.85f, 0.45f, 0.85f, 1}};
  for (int i = 0; i < 4; ++i) {
    // Odd and even numbers pick the x side, while the first two differ from the last two in height
    // and z. That gives four separate corners: number 0 is at {-0.35, 2.3, 0.3} and number 3 at
    // {0.35, 2.55, -0.3}.
    const Vec3 top{0.35f * (i % 2 ? 1.0f : -1.0f), i < 2 ? 2.3f : 2.55f, 0.3f * (i < 2 ? 1.0f : -1.0f)};
    AddShapeBetween(p, "String", MeshShape::Cylinder, {0, 0.3f, 0}, top, 0.02f, kWhite);
    // Lifted by 0.3, half the balloon's height, so its lowest point meets the end of the string.
    AddDetail(p, "Balloon", MeshShape::Sphere, {0.5f, 0.6f, 0.5f}, colours[i], top + Vec3(0, 0.3f, 0));
  }
  // The footprint is that of the weight; the balloons spread wider overhead.
  return {0.3f, 2.9f, 0.3f};
}

Vec3 BuntingPole(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.12f, 3.2f, 0.12f}, kWhite, {0, 1.6f, 0});
  const Color colours[] = {kRed, kYellow, kBlue, {0.3f, 0.8f, 0.45f, 1}};
  float along = 0;
  // Two counters move in step: the whole number wraps round the four colours, so pennants five and
  // six are red and yellow again, and the float places them. They run from x = 0.3 to 2.05 while
  // sinking from 2.9 to 2.6.
  for (int i = 0; i < 6; ++i, ++along)
    Turned(AddDetail(p, "Pennant", MeshShape::Cone, {0.3f, 0.4f, 0.04f}, colours[i % 4],
                     {0.3f + 0.35f * along, 2.9f - 0.06f * along, 0}),
           {180, 0, 0});
  // A slim size for the pole alone; the pennants hang well outside it.
  return {0.2f, 3.2f, 0.2f};
}

Vec3 Speaker(GameObject& p) {
  AddShape(p, "Cabinet", MeshShape::Cube, {0.9f, 1.0f, 0.7f}, {0.14f, 0.14f, 0.16f, 1}, {0, 0.5f, 0});
  AddShape(p, "Cabinet", MeshShape::Cube, {0.8f, 0.8f, 0.6f}, {0.18f, 0.18f, 0.2f, 1}, {0, 1.4f, 0});
  // The heights are the centres of the two cabinets. Their fronts are at z = -0.35 and -0.3, so
  // one z of -0.36 clears both, and the turn points the discs to -z.
  for (float y : {0.5f, 1.4f})
    AddDetail(p, "Cone", MeshShape::Disc, Vec3(0.5f), kMetal, {0, y, -0.36f})
        .transform.SetLocalEulerAngles({-90, 0, 0});
  return {0.9f, 1.8f, 0.7f};
}

Vec3 FoodTruck(GameObject& p) {
  AddShape(p, "Body", MeshShape::Cube, {1.9f, 1.8f, 3.6f}, {1.0f, 0.78f, 0.35f, 1}, {0, 1.25f, 0});
  // The serving side is -x, where the body ends at -0.95. The awning reaches out to about -1.68 on
  // that side, and the returned width of 1.9 leaves it out.
  AddDetail(p, "Hatch", MeshShape::Cube, {0.05f, 0.7f, 1.8f}, {0.3f, 0.25f, 0.2f, 1}, {-0.96f, 1.45f, 0.2f});
  Turned(AddDetail(p, "Awning", MeshShape::Cube, {0.8f, 0.06f, 2.0f}, kRed, {-1.3f, 2.0f, 0.2f}), {0, 0, -20});
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.2f, 1.2f})
      AddDetail(p, "Wheel", MeshShape::Cylinder, {0.6f, 0.25f, 0.6f}, kDarkMetal, {x, 0.3f, z})
          .transform.SetLocalEulerAngles({0, 0, 90});
  return {1.9f, 2.2f, 3.6f};
}

Vec3 HayBale(GameObject& p) {
  AddShape(p, "Bale", MeshShape::Cylinder, {1.1f, 1.2f, 1.1f}, {0.95f, 0.82f, 0.45f, 1}, {0, 0.55f, 0})
      .transform.SetLocalEulerAngles({0, 0, 90});
  // Lies 0.01 beyond the bale's end at x = 0.6 and faces +x; the end at -x gets no disc.
  AddDetail(p, "End", MeshShape::Disc, Vec3(0.9f), {0.88f, 0.72f, 0.35f, 1}, {0.61f, 0.55f, 0})
      .transform.SetLocalEulerAngles({0, 0, -90});
  return {1.2f, 1.1f, 1.1f};
}

}  // namespace

// The map is built on the first call and lives until the program ends, so the reference can be
// kept. It is sorted by name, so the order below does not affect iteration. Names must be unique:
// a repeated one would leave a single entry and raise no error. A new builder can be found by name
// once it has a line here.
const std::map<std::string, PropBuilder>& ThemePropBuilders() {
  static const std::map<std::string, PropBuilder> builders = {{"fountain", Fountain},
                                                              {"hedge", Hedge},
                                                              {"pond", Pond},
                                                              {"picnic_blanket", PicnicBlanket},
                                                              {"litter_bin", LitterBin},
                                                              {"shed", Shed},
                                                              {"clothesline", Clothesline},
                                                              {"paddling_pool", PaddlingPool},
                                                              {"barbecue", Barbecue},
                                                              {"garden_gnome", GardenGnome},
                                                              {"sun_lounger", SunLounger},
                                                              {"sandcastle", Sandcastle},
                                                              {"beach_ball", BeachBall},
                                                              {"lifeguard_tower", LifeguardTower},
                                                              {"surfboard", Surfboard},
                                                              {"hopscotch", Hopscotch},
                                                              {"football_goal", FootballGoal},
                                                              {"bike_rack", BikeRack},
                                                              {"slide", Slide},
                                                              {"court_lines", CourtLines},
                                                              {"vegetable_crate", VegetableCrate},
                                                              {"price_board", PriceBoard},
                                                              {"sack_pile", SackPile},
                                                              {"hand_cart", HandCart},
                                                              {"market_umbrella", MarketUmbrella},
                                                              {"parking_lines", ParkingLines},
                                                              {"ticket_machine", TicketMachine},
                                                              {"traffic_cone", TrafficCone},
                                                              {"barrier_arm", BarrierArm},
                                                              {"trolley", Trolley},
                                                              {"anchor", Anchor},
                                                              {"rope_coil", RopeCoil},
                                                              {"lobster_pot", LobsterPot},
                                                              {"buoy", Buoy},
                                                              {"fish_box", FishBox},
                                                              {"log_seat", LogSeat},
                                                              {"caravan", Caravan},
                                                              {"lantern", Lantern},
                                                              {"canoe", Canoe},
                                                              {"woodpile", Woodpile},
                                                              {"platform_edge", PlatformEdge},
                                                              {"timetable", Timetable},
                                                              {"luggage_cart", LuggageCart},
                                                              {"clock_post", ClockPost},
                                                              {"signal_light", SignalLight},
                                                              {"balloons", Balloons},
                                                              {"bunting_pole", BuntingPole},
                                                              {"speaker", Speaker},
                                                              {"food_truck", FoodTruck},
                                                              {"hay_bale", HayBale}};
  return builders;
}

// The kinds listed here return heights of 0.45 or less, while the lowest of the others, the canoe
// and the log seat, return 0.55. Nothing ties the two together in code, so a prop that changes
// height, or is renamed in the builder map, needs its entry here looked at by hand.
const std::set<std::string>& FlatThemeProps() {
  static const std::set<std::string> flat = {"beach_ball",    "court_lines",   "fish_box",       "hopscotch",
                                             "paddling_pool", "parking_lines", "picnic_blanket", "platform_edge",
                                             "pond",          "rope_coil",     "sandcastle",     "traffic_cone"};
  return flat;
}

}  // namespace content
