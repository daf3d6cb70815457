#pragma once

#include "param_db.hpp"
#include "sdo_client.hpp"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <functional>

/// Steps one parameter's value and writes it to the drive. Create it with Gtk::make_managed: it is
/// deleted when it closes, or with its parent.
class ParamEditDialog : public Gtk::Window {
public:
    /// `saved` receives the value's text once the drive has accepted it.
    ParamEditDialog(Gtk::Window& parent, const ParamDef& def, const Glib::ustring& current_text,
                    SdoClient& client, std::function<void(const Glib::ustring&)> saved);

private:
    void build_ui();
    void build_step_row();
    void build_button_row();
    void add_step_button(Gtk::Button& button, const char* glyph, int steps);
    void add_line(Gtk::Label& label, const std::string& text, const char* css_class);

    bool read_only() const { return param_def.apply == ApplyMode::ReadOnly; }
    /// On the grid of the last decimal and, unless the parameter is read-only, within its range.
    double nearest_allowed(double wanted) const;
    void adjust_value(int steps);
    void update_value_display();
    void on_save_clicked();
    void on_cancel_clicked();

    const ParamDef& param_def;
    SdoClient& sdo;
    std::function<void(const Glib::ustring&)> on_saved;

    Gtk::Box main_box{Gtk::Orientation::VERTICAL, 12};
    Gtk::Label title_label;
    Gtk::Box step_box{Gtk::Orientation::HORIZONTAL, 8};
    Gtk::Button dec10_button;
    Gtk::Button dec1_button;
    Gtk::Label value_label;
    Gtk::Label unit_label;
    Gtk::Button inc1_button;
    Gtk::Button inc10_button;
    Gtk::Label range_label;
    Gtk::Label desc_label;
    Gtk::Box button_box{Gtk::Orientation::HORIZONTAL, 12};
    Gtk::Button save_button;
    Gtk::Button cancel_button;
    Gtk::Label failure_label;

    double value = 0; ///< in display units
};
