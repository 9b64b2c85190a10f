#pragma once
// The main view's mouse and keyboard on its drawing window: wx's events handed to
// ViewInteraction (view/ViewInteraction.h), with the window, the status bar, the cursor and the
// document as its host.
class CScioteraView;
class CScioteraCanvas;

// Binds the drawing window's mouse, wheel and key events to the view's interaction.
void BindViewInput(CScioteraView& view, CScioteraCanvas& canvas);

// The virtual key of a key event for the view's key table, 0 when the event is not for it
// (keys with Alt or Ctrl go on to the menus).
int ViewKeyOf(int wxKeyCode, bool altOrControl);
