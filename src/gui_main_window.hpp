/*
 * Lays out the window as a header bar with a menu, a stack with two pages, and a status row with
 * the device and language selectors. Building the widgets is kept apart from setting their texts,
 * so that a change of language can repeat the second step alone.
 */
#pragma once

#include "sdo_client.hpp"

#include <gtkmm/applicationwindow.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/headerbar.h>
#include <gtkmm/label.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/popover.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/stack.h>
#include <gtkmm/stackswitcher.h>

#include <memory>

// Forward declarations are enough for the unique_ptr members as long as the destructor is defined
// where both classes are complete.
class MonitorPage;
class ParamPage;

/// The one top-level window. It owns the link to the drive and the two pages that use it.
class MainWindow : public Gtk::ApplicationWindow {
public:
    MainWindow();
    ~MainWindow() override;

private:
    void build_menu();
    void build_ui();
    void build_pages();
    void build_status_row();
    void set_texts();
    void update_status_bar();

    void connect_drive();
    void on_scan_devices();
    void on_device_changed();
    void on_language_changed();

    Gtk::Box main_box{Gtk::Orientation::VERTICAL};
    Gtk::HeaderBar header_bar;
    Gtk::Stack stack;
    Gtk::StackSwitcher stack_switcher;
    Gtk::ScrolledWindow monitor_scroller;

    Gtk::Box status_box{Gtk::Orientation::HORIZONTAL, 12};
    Gtk::Label status_label;
    Gtk::Label device_label;
    Gtk::ComboBoxText device_combo;
    Gtk::Button scan_button;
    Gtk::ComboBoxText lang_combo;

    Gtk::MenuButton menu_button;
    Gtk::Popover menu_popover;
    Gtk::Box menu_box{Gtk::Orientation::HORIZONTAL, 4};
    Gtk::Button about_button;
    Gtk::Button quit_button;

    sigc::connection lang_changed_conn;
    sigc::connection device_changed_conn;

    // Declared before the pages, so it outlives them: members are destroyed in reverse order.
    SdoClient sdo{0};
    EcrtDomain ecrt{0};
    std::unique_ptr<ParamPage> param_page;
    std::unique_ptr<MonitorPage> monitor_page;
};
