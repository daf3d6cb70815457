/*
 * Finds widgets by their text, reads what they show and drives them, partly by emitting signals
 * directly. Lookups walk the widget tree and throw when nothing matches. start_toolkit has to run
 * before widgets are made; after that, run_until turns the main loop on the calling thread, which
 * is how windows get laid out and events handled.
 */
#include "widgets.hpp"

#include <glibmm/main.h>
#include <gtkmm/application.h>
#include <gtkmm/togglebutton.h>

namespace {

// The first exact match in tree order wins, and hidden widgets count too. For a label this
// compares the source string, including any markup or mnemonic underscores, whereas texts() reads
// the displayed text.
template <typename Widget>
Widget& labelled(Gtk::Widget& root, const std::string& text) {
    for (Widget* widget : find_all<Widget>(root)) {
        if (widget->get_label().raw() == text) {
            return *widget;
        }
    }
    throw std::runtime_error("nothing shows \"" + text + "\"");
}

} // namespace

Gtk::Button& button(Gtk::Widget& root, const std::string& label) {
    return labelled<Gtk::Button>(root, label);
}

Gtk::Label& label(Gtk::Widget& root, const std::string& text) {
    return labelled<Gtk::Label>(root, text);
}

void press(Gtk::Widget& root, const std::string& label) {
    Gtk::Button& target = button(root, label);
    // Emitting the signal by hand bypasses GTK's own input handling, so an insensitive button
    // would react as well.
    if (!target.is_sensitive()) {
        throw std::runtime_error("\"" + label + "\" is insensitive");
    }
    g_signal_emit_by_name(target.gobj(), "clicked");
}

Texts texts(Gtk::Widget& root) {
    Texts found;
    for (const Gtk::Label* shown : find_all<Gtk::Label>(root)) {
        found.push_back(shown->get_text().raw());
    }
    return found;
}

std::vector<Texts> table(Gtk::Widget& root) {
    // The column view keeps its header first and the list of rows last. Rows have widgets only
    // near the visible part, so a long list can yield fewer rows than its model holds.
    Gtk::Widget* body = find<Gtk::ColumnView>(root).get_last_child();
    std::vector<Texts> rows;
    for (auto* row = body->get_first_child(); row; row = row->get_next_sibling()) {
        rows.push_back(texts(*row));
    }
    return rows;
}

void activate_row(Gtk::Widget& root, unsigned position) {
    g_signal_emit_by_name(find<Gtk::ColumnView>(root).gobj(), "activate", position);
}

// Hidden windows are included, as GTK lists every toplevel that exists.
std::vector<Gtk::Window*> windows_titled(const std::string& title) {
    std::vector<Gtk::Window*> found;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
        if (window->get_title().raw() == title) {
            found.push_back(window);
        }
    }
    return found;
}

void start_toolkit() {
    // Static, so the application lives until the process exits and a second call reuses it.
    static const auto application = Gtk::Application::create();
    application->register_application();
}

bool run_until(const std::function<bool()>& condition) {
    // Wakes the loop for conditions that no event announces.
    auto heartbeat = Glib::signal_timeout().connect([] { return true; }, 10);
    // Each iteration blocks until an event comes. The 10 ms timer therefore also lets repeat_until
    // get back to its deadline.
    const bool met =
        repeat_until(condition, [] { Glib::MainContext::get_default()->iteration(true); });
    heartbeat.disconnect();
    return met;
}

void show(Gtk::Window& window) {
    window.present();
    // Becoming active depends on a window manager granting the focus. The window must already have
    // a child, whose width stays 0 until layout.
    if (!run_until([&] { return window.is_active() && window.get_child()->get_width() > 0; })) {
        throw std::runtime_error("the window did not appear");
    }
}
