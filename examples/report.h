// The example's document: a three-page stock report recorded through the
// preview component, in 0.1 mm page units (origin at the top-left corner of
// the sheet): a title with a rule under it on every page, a table of items
// that runs over the first two pages, and a summary on the third.
#pragma once

#include "components/qvPrev.h"

// Records the report into prev (BeginDoc .. EndDoc); replaces what it held.
void RecordReport(TqvPrev& prev);
