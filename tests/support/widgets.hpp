#pragma once

// Finding and reading widgets by what they show, as a user does.

#include "sandbox.hpp"

#include <gtkmm/button.h>
#include <gtkmm/columnview.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

using Texts = std::vector<std::string>;

/// The widgets of a type at or below `root`, in reading order.
template <typename Widget>
std::vector<Widget*> find_all(Gtk::Widget& root) {
    std::vector<Widget*> found;
    if (auto* match = dynamic_cast<Widget*>(&root)) {
        found.push_back(match);
    }
    for (auto* child = root.get_first_child(); child; child = child->get_next_sibling()) {
        const auto below = find_all<Widget>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <typename Widget>
Widget& find(Gtk::Widget& root, std::size_t position = 0) {
    return *find_all<Widget>(root).at(position);
}

Gtk::Button& button(Gtk::Widget& root, const std::string& label);
Gtk::Label& label(Gtk::Widget& root, const std::string& text);
/// Throws when the button is insensitive.
void press(Gtk::Widget& root, const std::string& label);

Texts texts(Gtk::Widget& root);
/// The cell texts of the first table below `root`, row by row.
std::vector<Texts> table(Gtk::Widget& root);
/// Activates a row of that table, as a double click does.
void activate_row(Gtk::Widget& root, unsigned position);

std::vector<Gtk::Window*> windows_titled(const std::string& title);

/// Starts GTK on the current display.
void start_toolkit();
/// Runs the main loop until the condition holds.
bool run_until(const std::function<bool()>& condition);
/// Presents the window and waits until it is laid out and has the focus.
void show(Gtk::Window& window);
