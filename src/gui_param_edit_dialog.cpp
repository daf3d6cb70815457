/*
 * Shows one parameter with its range and description, lets the user step its value with buttons
 * and writes it to the drive on save. The member `value` holds the number being edited: the step
 * buttons move it through nearest_allowed, the label is redrawn from it, and saving converts it to
 * a raw value. A successful write hands the value's text to the caller's callback and closes the
 * window; a failed one leaves it open with a mark.
 */
#include "gui_param_edit_dialog.hpp"

#include "drive_access.hpp"
#include "i18n.hpp"
#include "marks.hpp"
#include "param_text.hpp"

#include <algorithm>

ParamEditDialog::ParamEditDialog(Gtk::Window& parent, const ParamDef& def,
                                 const Glib::ustring& current_text, SdoClient& client,
                                 std::function<void(const Glib::ustring&)> saved)
    : param_def(def), sdo(client), on_saved(std::move(saved)) {
    set_modal(true);
    set_transient_for(parent);
    set_destroy_with_parent(true);
    set_title(std::string(def.id));
    set_default_size(400, 280);

    const auto current = parse_decimal(current_text.raw());
    // A text that does not parse as a number makes the dialog start from the default.
    value = nearest_allowed(current.value_or(def.default_value));
    // Needs `value` to be set, because build_step_row displays it. The label override below has to
    // follow, or building would overwrite it.
    build_ui();
    if (read_only() && !current) {
        // With nothing to edit, the default would pass for a reading: "0.0 V" on a charged bus.
        value_label.set_text(current_text);
    }
}

void ParamEditDialog::build_ui() {
    main_box.set_margin(20);
    add_line(title_label, std::string(param_def.id), "edit-dialog-title");
    build_step_row();
    add_line(range_label,
             tr("dialog_range") + " " + range_text(param_def) + "  " + std::string(param_def.unit),
             "edit-range");
    add_line(desc_label, description_text(param_def), "edit-desc");
    build_button_row();
    // Below the buttons, so that they do not move under the pointer when it appears.
    main_box.append(failure_label);
    set_child(main_box);
}

void ParamEditDialog::build_step_row() {
    value_label.set_css_classes({"edit-value"});
    value_label.set_halign(Gtk::Align::CENTER);
    value_label.set_hexpand(true);
    unit_label.set_css_classes({"edit-unit"});
    unit_label.set_halign(Gtk::Align::START);
    update_value_display();

    step_box.set_halign(Gtk::Align::CENTER);
    add_step_button(dec10_button, "◀◀", -10);
    add_step_button(dec1_button, "◀", -1);
    step_box.append(value_label);
    step_box.append(unit_label);
    add_step_button(inc1_button, "▶", 1);
    add_step_button(inc10_button, "▶▶", 10);
    main_box.append(step_box);
}

void ParamEditDialog::build_button_row() {
    save_button.set_label(tr(read_only() ? "read_only" : "btn_save"));
    save_button.set_css_classes({"btn-primary"});
    // Insensitive buttons emit no clicks, so neither on_save_clicked nor adjust_value tests for
    // read-only parameters itself.
    save_button.set_sensitive(!read_only());
    save_button.signal_clicked().connect(sigc::mem_fun(*this, &ParamEditDialog::on_save_clicked));
    cancel_button.set_label(tr("btn_cancel"));
    cancel_button.signal_clicked().connect(
        sigc::mem_fun(*this, &ParamEditDialog::on_cancel_clicked));

    button_box.set_halign(Gtk::Align::CENTER);
    button_box.set_margin_top(12);
    button_box.append(save_button);
    button_box.append(cancel_button);
    main_box.append(button_box);
}

void ParamEditDialog::add_step_button(Gtk::Button& button, const char* glyph, int steps) {
    button.set_label(glyph);
    button.set_tooltip_text((steps > 0 ? "+" : "") + std::to_string(steps));
    button.set_css_classes({"edit-btn"});
    button.set_sensitive(!read_only());
    button.signal_clicked().connect([this, steps] { adjust_value(steps); });
    step_box.append(button);
}

void ParamEditDialog::add_line(Gtk::Label& label, const std::string& text, const char* css_class) {
    label.set_text(text);
    label.set_css_classes({css_class});
    label.set_halign(Gtk::Align::CENTER);
    main_box.append(label);
}

double ParamEditDialog::nearest_allowed(double wanted) const {
    // The trip to raw and back does the rounding; a number without a raw form goes on unrounded.
    // Clamping comes last, so the limits win over the grid.
    const auto raw = param_def.to_raw(wanted);
    const double on_grid = raw ? param_def.to_display(*raw) : wanted;
    return read_only() ? on_grid : std::clamp(on_grid, param_def.min_value, param_def.max_value);
}

void ParamEditDialog::adjust_value(int steps) {
    value = nearest_allowed(value + param_def.to_display(steps));
    failure_label.set_text("");
    update_value_display();
}

void ParamEditDialog::update_value_display() {
    value_label.set_text(value_text(param_def, value));
    unit_label.set_text(unit_text(param_def));
}

void ParamEditDialog::on_save_clicked() {
    const auto raw = param_def.to_raw(value);
    // A value without a raw form is not sent and shows the same mark as a failed write. The dialog
    // stays open so that the user can try again.
    if (!raw || !DriveAccess(sdo).write(entry_of(param_def), *raw)) {
        failure_label.set_markup(Glib::ustring::compose(
            "<span size='large' weight='bold' color='white' background='#c01c28'>%1</span>",
            mark::failed));
        return;
    }
    // Runs before close(), after which this object and its members may be gone.
    if (on_saved) {
        on_saved(value_text(param_def, value));
    }
    close();
}

void ParamEditDialog::on_cancel_clicked() {
    close();
}
