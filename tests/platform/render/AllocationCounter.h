#pragma once

// Counts the heap allocations made through operator new in this test program, so that a test can
// show that a steady frame allocates nothing.

namespace render_test {

long allocationsSoFar();

} // namespace render_test
