#pragma once

// The two windows that say what the program is. GTK owns them: each is deleted when it closes, or
// with its parent.

#include <gtkmm/window.h>

/// Appears together with `parent`, which must not be shown yet, and is modal over it. It shows its
/// texts in each language in turn, and refuses to close for six seconds.
void show_splash(Gtk::Window& parent);

void show_about_dialog(Gtk::Window& parent);
