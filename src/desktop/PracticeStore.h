#pragma once

namespace pelvaro::desktop {

/// Answers the store's calls with test purchases that always complete. No money moves, and only the stand-in
/// server accepts their receipts.
void offerPracticeStore();

}  // namespace pelvaro::desktop
