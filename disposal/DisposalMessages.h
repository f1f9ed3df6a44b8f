// What happens at the cart and with the pickups, published on platform::Channel for whoever
// plays its sounds or moves the camera; the disposal knows none of them.
#pragma once

// A bag thrown from the pump landed, at the cart or at the dust bin.
struct BagDropped {};

// The player picked up a coin.
struct CoinTaken {};

// The vacuum took a screw.
struct ScrewTaken {};

// The player walked out of the cart's zone.
struct CartZoneLeft {};
