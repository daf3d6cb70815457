/*
 * Sets the locale and the language, then runs a GTK application that creates its single main
 * window at startup.
 */
#include "gui_main_window.hpp"
#include "settings.hpp"

#include <gtkmm/application.h>
#include <gtkmm/settings.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // The offset skips the program name, or nothing when argc is 0 and the span is empty.
    choose_startup_language(std::span(argv, static_cast<std::size_t>(argc)).subspan(argc > 0));

    const auto app = Gtk::Application::create();
    // Destroyed when the run ends, which stops and joins the pages' workers.
    std::unique_ptr<MainWindow> window;
    app->signal_startup().connect(
        [&] {
            Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme() = true;
            window = std::make_unique<MainWindow>();
            app->add_window(*window);
            window->present();
        },
        true);
    return app->run();
}
