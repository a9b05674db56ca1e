#pragma once

namespace platform {

// Makes every Label measure its caption with the real fonts (idempotent).
void installTextMeasurer();

} // namespace platform
