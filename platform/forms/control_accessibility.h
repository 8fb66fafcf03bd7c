// What assistive technology (Qt accessibility, and through it a screen
// reader) learns of a control: a role by the control's kind, a name and a
// description, and for a button the press action.
//
// Roles: a speed button is a push button, a status bar a status bar, an image
// or a shape a graphic, a scroll box or a panel a pane, a form a window. The
// name is the widget's accessible name when code set one, else what the
// control shows: a button's caption without its accelerator mark, a status
// bar's panel texts. The description is the accessible description when set,
// else the hint. Pressing a button through accessibility clicks it while it is
// enabled.
#pragma once

// Makes Qt ask the controls for their accessible interfaces; runs once, from
// the first control that is created.
void InstallControlAccessibility();
