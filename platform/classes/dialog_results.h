// Result codes shared by message boxes, dialogs and the driver's device-mode
// calls: the button the user chose, or the outcome a driver reports.
#pragma once

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
