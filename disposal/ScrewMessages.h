// What the day's screws tell the client's second request, published on platform::Channel.
#pragma once

// This screw was the last of the map's.
struct ScrewRequestMet {};

// Once the map's screws have started: whether the record already holds every one of them.
struct ScrewRequestFollowed {
  bool met;
};
