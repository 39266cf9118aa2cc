#pragma once
// Registers every popup template under its resource path, once per run (both scene builders call
// it). The popups whose features come later are plain dialogs for now: their title, a line of
// text and "Button Close", so an opening from anywhere shows something sensible and closes; each
// feature replaces its template with the real popup.

void RegisterPopupTemplates();
