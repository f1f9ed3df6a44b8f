// What the wallet tells whoever shows or prices against it, published on platform::Channel.
#pragma once

// A screw was paid in (published before PaidIn).
struct ScrewPaidIn {};

// Money or a screw was paid in: what can be bought may have changed.
struct PaidIn {};
