/*
 * Builds the application window around one client for the drive, `sdo`, and keeps the pages, the
 * device selector and the language selector in step with it. Construction connects the drive,
 * builds the widgets, fills in their texts and then scans for devices. Choosing a device puts a
 * new client into the same `sdo` object, connects it and then tells both pages. Choosing a
 * language stores the code, lets the pages fetch their texts again and then renews the window's
 * own.
 */
#include "gui_main_window.hpp"

#include "gui_about.hpp"
#include "gui_monitor_page.hpp"
#include "gui_param_page.hpp"
#include "i18n.hpp"
#include "number_text.hpp"
#include "process.hpp"
#include "settings.hpp"
#include "slave_listing.hpp"

// The order matters: set_texts() looks up the stack pages that build_ui() adds, and
// on_scan_devices() blocks a connection that build_status_row() makes.
MainWindow::MainWindow() {
    set_default_size(1024, 768);
    // The close button does what Quit does, and leaves destruction to the window's owner.
    set_hide_on_close(true);
    connect_drive();
    build_menu();
    build_ui();
    set_texts();
    on_scan_devices();
    show_splash(*this);
}

// The pages are destroyed before the combo boxes, so a late change signal would reach handlers
// whose pages are gone. Disconnecting first rules that out.
MainWindow::~MainWindow() {
    lang_changed_conn.disconnect();
    device_changed_conn.disconnect();
    // The monitor page goes first, and a refresh must not run on while it waits for its workers.
    param_page->cancel_refresh();
}

void MainWindow::build_menu() {
    about_button.signal_clicked().connect([this] {
        menu_popover.popdown();
        show_about_dialog(*this);
    });
    quit_button.signal_clicked().connect([this] { set_visible(false); });
    menu_box.set_margin(8);
    menu_box.append(about_button);
    menu_box.append(quit_button);
    menu_popover.set_child(menu_box);

    menu_button.set_icon_name("open-menu-symbolic");
    menu_button.set_popover(menu_popover);
    header_bar.pack_end(menu_button);
    header_bar.set_show_title_buttons(true);
    set_titlebar(header_bar);
}

void MainWindow::build_ui() {
    build_pages();
    build_status_row();
    set_child(main_box);
}

void MainWindow::build_pages() {
    param_page = std::make_unique<ParamPage>(*this, sdo);
    monitor_page = std::make_unique<MonitorPage>(sdo);
    // The monitor page is taller than a 768-line screen.
    monitor_scroller.set_child(*monitor_page);

    stack.add(*param_page, "params");
    // The stack's child is the scroller, not the page inside it, so set_texts() must look up the
    // title by the scroller too.
    stack.add(monitor_scroller, "monitor");
    stack.set_vexpand(true);
    stack_switcher.set_stack(stack);
    stack_switcher.set_halign(Gtk::Align::CENTER);
    stack_switcher.set_margin(6);
    main_box.append(stack_switcher);
    main_box.append(stack);
}

void MainWindow::build_status_row() {
    status_label.set_css_classes({"status-label"});
    device_label.set_css_classes({"status-label"});
    device_combo.set_hexpand(true);
    device_changed_conn =
        device_combo.signal_changed().connect(sigc::mem_fun(*this, &MainWindow::on_device_changed));
    scan_button.signal_clicked().connect(sigc::mem_fun(*this, &MainWindow::on_scan_devices));

    // Each language goes by its own name in all three, so these entries never change.
    for (const std::string code : language_codes) {
        lang_combo.append(code, tr("lang_" + code));
    }
    // Selected before the handler is connected, so showing the current language does not save it
    // again or refresh the pages.
    lang_combo.set_active_id(current_lang());
    lang_combo.set_hexpand(true);
    lang_combo.set_halign(Gtk::Align::END);
    lang_changed_conn =
        lang_combo.signal_changed().connect(sigc::mem_fun(*this, &MainWindow::on_language_changed));

    status_box.set_margin_start(12);
    status_box.set_margin_end(12);
    status_box.set_margin_top(4);
    status_box.set_margin_bottom(4);
    status_box.append(status_label);
    status_box.append(device_label);
    status_box.append(device_combo);
    status_box.append(scan_button);
    status_box.append(lang_combo);
    main_box.append(status_box);
}

// Covers the window's own widgets. The pages set theirs in refresh(), so a change of language
// needs both.
void MainWindow::set_texts() {
    set_title(tr("window_title"));
    menu_button.set_tooltip_text(tr("menu_btn"));
    about_button.set_label(tr("menu_about"));
    quit_button.set_label(tr("menu_quit"));
    stack.get_page(*param_page)->set_title(tr("stack_params"));
    stack.get_page(monitor_scroller)->set_title(tr("stack_monitor"));
    device_label.set_text(tr("device"));
    scan_button.set_label(tr("btn_scan"));
    update_status_bar();
}

void MainWindow::update_status_bar() {
    status_label.set_text(tr("status_bar"));
}

// Needed again after each change of device, because the new client has been given neither a
// connection nor the master.
void MainWindow::connect_drive() {
    sdo.connect();
    if (ecrt.is_active()) {
        sdo.set_master(ecrt.get_master());
    }
}

void MainWindow::on_scan_devices() {
    const std::vector<ListedSlave> slaves = parse_slave_listing(sdo.list_slaves());

    // A scan never changes the drive. If that drive is gone, the selector names none.
    device_changed_conn.block();
    // Emptying and refilling the list changes the active entry. With the handler blocked, that
    // does not count as the user choosing a drive.
    device_combo.remove_all();
    for (const ListedSlave& slave : slaves) {
        const std::string id = std::to_string(slave.number);
        // The listing may hold bytes that are not UTF-8, which GTK does not accept as text. The id
        // is the plain number, which on_device_changed() parses back.
        device_combo.append(id, Glib::ustring(slave.text).make_valid());
        if (static_cast<std::uint16_t>(slave.number) == sdo.get_slave_pos()) {
            device_combo.set_active_id(id);
        }
    }
    if (slaves.empty()) {
        device_combo.append("0: No device");
        device_combo.set_active(0);
    }
    device_changed_conn.unblock();
}

void MainWindow::on_device_changed() {
    const auto number = parse_number(device_combo.get_active_id().raw());
    if (!number) {
        return;
    }
    // Assigned in place, so the reference that the monitor page holds stays valid. The pages are
    // told last, once the client is connected, since the monitor page then makes a fresh access
    // from it.
    sdo = SdoClient(static_cast<std::uint16_t>(*number));
    connect_drive();
    param_page->on_device_changed();
    monitor_page->on_device_changed();
}

void MainWindow::on_language_changed() {
    const std::string id = lang_combo.get_active_id().raw();
    // With no active entry the id is empty, and Russian is the fallback.
    const std::string code = id.empty() ? "ru" : id;
    set_environment("LANGUAGE", code);
    save_language(code);
    param_page->refresh();
    monitor_page->refresh();
    set_texts();
}
