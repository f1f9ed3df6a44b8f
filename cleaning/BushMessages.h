// What the day's cleaning tells the client's requests, published on platform::Channel; request
// is 0 (80 % of the map's bushes) or 2 (90 %).
#pragma once

// This clean brought the count to the request's share.
struct BushRequestMet {
  int request;
};

// Once the map's bushes have started: whether the cleaned record already meets the request.
struct BushRequestFollowed {
  int request;
  bool met;
};
