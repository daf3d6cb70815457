/*
 * Shows the parameter database as a filterable list, reads the listed values from the drive on a
 * worker thread and opens an edit dialog for an activated row. Rows are built from the database,
 * the filters and `current_values`, which keeps the values read or saved so far. A refresh goes
 * from on_refresh_current through the worker to on_values_read, which merges the results on the
 * GUI thread. Values saved in a dialog arrive in on_value_saved and take precedence over a refresh
 * that was already running.
 */
#include "gui_param_page.hpp"

#include "gui_param_edit_dialog.hpp"
#include "gui_text_column.hpp"
#include "i18n.hpp"
#include "marks.hpp"
#include "param_text.hpp"

#include <array>
#include <utility>

namespace {

/// The drop-down's entries: no filter, then the groups in the order of ParamGroup.
constexpr std::array<const char*, 14> group_keys = {
    "group_all", "group_p01", "group_p02", "group_p03", "group_p04", "group_p05", "group_p06",
    "group_p07", "group_p08", "group_p09", "group_p0a", "group_p0b", "group_p0c", "group_p0d"};

// One list column. The member pointer selects the text that its cells show and also picks the cell
// factory in build_list.
struct Column {
    const char* title_key;
    Glib::ustring ParamRow::*text;
    int fixed_width;
    bool expands;
};

constexpr int natural_width = -1;
// refresh() pairs this table with `columns` by index, so build_list must append the columns in
// this order.
constexpr std::array<Column, 6> column_table = {{
    {"col_param", &ParamRow::id, 100, false},
    {"col_current", &ParamRow::current, 110, false},
    {"col_default", &ParamRow::default_text, 90, false},
    {"col_range", &ParamRow::range, 180, true},
    {"col_unit", &ParamRow::unit, 70, false},
    {"col_desc", &ParamRow::description, natural_width, true},
}};

/// A number that is cut off at the edge of its column would pass for a smaller one.
Pango::EllipsizeMode overflow_of(const Column& column) {
    return column.fixed_width == natural_width ? Pango::EllipsizeMode::NONE
                                               : Pango::EllipsizeMode::END;
}

// Sets the opacity in both cases, because a label is reused for other rows and would keep the look
// of the last one. A code that the database does not know is dimmed too.
void dim_unless_writable(Gtk::Label& label, const ParamRow& row) {
    const ParamDef* def = param_db()->find(row.id.raw());
    label.set_opacity(def && def->apply != ApplyMode::ReadOnly ? 1.0 : 0.4);
}

Glib::RefPtr<Gtk::SignalListItemFactory> make_factory(const Column& column) {
    return make_label_factory<ParamRow>(
        [column](Gtk::Label& label) {
            label.set_ellipsize(overflow_of(column));
            label.set_halign(Gtk::Align::START);
            label.set_css_classes({"cell-label"});
        },
        [text = column.text](Gtk::Label& label, const auto& row) {
            label.set_text((*row).*text);
            dim_unless_writable(label, *row);
        });
}

Glib::RefPtr<Gtk::SignalListItemFactory> make_current_value_factory(const Column& column) {
    return make_label_factory<ParamRow>(
        [column](Gtk::Label& label) {
            label.set_ellipsize(overflow_of(column));
            label.set_halign(Gtk::Align::END);
            label.set_hexpand(true);
            label.set_css_classes({"param-current", "cell-label"});
        },
        [](Gtk::Label& label, const auto& row) {
            label.set_text(row->current);
            // On a visible widget, GTK asks the display where the pointer is each time a tooltip
            // is set. That alone would double the time that a rebuild of the list takes.
            label.set_visible(false);
            label.set_tooltip_text(row->unit);
            label.set_visible(true);
            dim_unless_writable(label, *row);
        });
}

// Position 0 lets every parameter through; any other position n stands for the ParamGroup with
// value n - 1, so position 3 compares with the name of ParamGroup value 2.
bool in_group(const ParamDef& def, unsigned int dropdown_position) {
    return dropdown_position == 0 ||
           def.group == param_group_name(static_cast<ParamGroup>(dropdown_position - 1));
}

// `lower_case_search` must already be in lower case, since only the row's texts are lowered here.
bool matches(const ParamRow& row, const Glib::ustring& lower_case_search) {
    const auto holds = [&](const Glib::ustring& text) {
        return text.lowercase().find(lower_case_search) != Glib::ustring::npos;
    };
    return lower_case_search.empty() || holds(row.id) || holds(row.description) || holds(row.unit);
}

// Runs on the refresh worker. A non-numeric parameter costs no transfer and keeps the unread mark;
// a failed read becomes the error mark.
std::string read_value_text(const DriveAccess& drive, const ParamDef& def) {
    if (def.type == ParamType::NonNumeric) {
        return mark::not_read;
    }
    const auto raw = drive.read(entry_of(def));
    return raw ? value_text(def, def.to_display(*raw)) : mark::failed;
}

} // namespace

Glib::RefPtr<ParamRow> ParamRow::create(Text id, Text current, Text default_text, Text range,
                                        Text unit, Text description) {
    auto row = Glib::make_refptr_for_instance(new ParamRow);
    row->id = id;
    row->current = current;
    row->default_text = default_text;
    row->range = range;
    row->unit = unit;
    row->description = description;
    return row;
}

ParamPage::ParamPage(Gtk::Window& window, SdoClient& client)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 6), parent(window), sdo(client) {
    set_margin(8);
    build_ui();
    dispatcher.connect(sigc::mem_fun(*this, &ParamPage::on_values_read));
}

ParamPage::~ParamPage() {
    group_changed_conn.disconnect();
    // Revoking first keeps the join short, as the worker then has only the transfer under way to
    // finish. The join is needed because the worker uses members of this page, and destroying a
    // joinable std::thread ends the process.
    cancel_refresh();
    if (refresh_worker.joinable()) {
        refresh_worker.join();
    }
}

void ParamPage::build_ui() {
    build_toolbar();
    build_list();
    refresh();
}

void ParamPage::build_toolbar() {
    refresh_button.signal_clicked().connect(sigc::mem_fun(*this, &ParamPage::on_refresh_current));
    search_entry.set_hexpand(true);
    search_entry.signal_changed().connect(sigc::mem_fun(*this, &ParamPage::on_filter_changed));
    group_dropdown.set_model(group_list);
    group_changed_conn = group_dropdown.property_selected().signal_changed().connect(
        sigc::mem_fun(*this, &ParamPage::on_filter_changed));

    toolbar.set_margin_bottom(6);
    toolbar.append(refresh_button);
    toolbar.append(search_entry);
    toolbar.append(group_dropdown);
    append(toolbar);
}

void ParamPage::build_list() {
    column_view.set_model(selection);
    for (const Column& entry : column_table) {
        const auto factory = entry.text == &ParamRow::current ? make_current_value_factory(entry)
                                                              : make_factory(entry);
        // Titles stay empty until refresh() sets them, so build_ui has to build the list before it
        // calls that.
        const auto column = Gtk::ColumnViewColumn::create("", factory);
        column->set_resizable(true);
        column->set_expand(entry.expands);
        column->set_fixed_width(entry.fixed_width);
        column_view.append_column(column);
        columns.push_back(column);
    }
    // A row claims the second press of a double click, so only the view's own signal reports it.
    column_view.signal_activate().connect(sigc::mem_fun(*this, &ParamPage::on_row_activated));

    scrolled.set_child(column_view);
    scrolled.set_vexpand(true);
    append(scrolled);
}

void ParamPage::refresh() {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i]->set_title(tr(column_table[i].title_key));
    }
    set_group_names();
    search_entry.set_placeholder_text(tr("search_param"));
    refresh_button.set_tooltip_text(tr("btn_refresh"));
    populate_sample_data();
}

void ParamPage::set_group_names() {
    std::vector<Glib::ustring> names;
    names.reserve(group_keys.size());
    for (const char* key : group_keys) {
        names.emplace_back(tr(key));
    }
    // Replacing the names disturbs the selection, so it is remembered and restored with the filter
    // signal blocked. On the first call the list is empty and get_selected gives GTK's invalid
    // position, which fails the comparison below and becomes 0.
    const unsigned int chosen = group_dropdown.get_selected();
    group_changed_conn.block();
    group_list->splice(0, group_list->get_n_items(), names);
    group_dropdown.set_selected(chosen < names.size() ? chosen : 0);
    group_changed_conn.unblock();
}

void ParamPage::on_device_changed() {
    // A running refresh holds values of the earlier drive. Once it is revoked, on_values_read
    // drops them; otherwise they would refill the map cleared here.
    cancel_refresh();
    current_values.clear();
    populate_sample_data();
}

void ParamPage::populate_sample_data() {
    const Glib::ustring search = search_entry.get_text().lowercase();
    std::vector<Glib::RefPtr<ParamRow>> rows;
    for (const ParamDef& def : param_db()->all()) {
        if (!in_group(def, group_dropdown.get_selected())) {
            continue;
        }
        if (auto row = make_row(def); matches(*row, search)) {
            rows.push_back(std::move(row));
        }
    }
    store->remove_all();
    store->splice(0, 0, rows);
}

Glib::RefPtr<ParamRow> ParamPage::make_row(const ParamDef& def) const {
    const std::string code(def.id);
    const std::string default_text = value_text(def, def.default_value);
    const auto known = current_values.find(code);
    std::string current = known != current_values.end() ? known->second : mark::not_read;
    // Values are compared as displayed: with a default of "10.0", a current "12.5" is shown as
    // "12.5 *". Only this copy gets the marker; the text in current_values stays plain.
    if (current != default_text && current != mark::not_read && current != mark::failed) {
        current += mark::differs_from_default;
    }
    return ParamRow::create(code, current, default_text, range_text(def), unit_text(def),
                            description_text(def));
}

void ParamPage::on_filter_changed() {
    populate_sample_data();
}

void ParamPage::on_refresh_current() {
    if (busy) {
        return;
    }
    busy = true;
    refresh_button.set_sensitive(false);

    std::vector<const ParamDef*> listed;
    // Only the rows that pass the filters are read, so a narrower filter makes a shorter refresh.
    // They are collected here because the store belongs to the GUI thread.
    for (unsigned int position = 0; position < store->get_n_items(); ++position) {
        if (const ParamDef* def = param_db()->find(store->get_item(position)->id.raw())) {
            listed.push_back(def);
        }
    }
    saved_since_refresh_began.clear();
    refreshed_drive = DriveAccess(sdo);
    // The worker uses its own list and leaves its results in pending_values, so it touches neither
    // the store nor current_values. The assignment requires that the previous thread was joined,
    // which on_values_read does before it clears `busy`.
    refresh_worker = std::thread([this, listed = std::move(listed), drive = refreshed_drive] {
        ValueTexts values;
        for (const ParamDef* def : listed) {
            values.emplace(def->id, read_value_text(drive, *def));
        }
        {
            const std::lock_guard lock(mutex);
            pending_values = std::move(values);
        }
        dispatcher.emit();
    });
}

void ParamPage::on_values_read() {
    refresh_worker.join();
    std::unique_lock lock(mutex);
    const ValueTexts values = std::exchange(pending_values, {});
    lock.unlock();

    // Results of a revoked refresh are dropped, but the button and `busy` are reset either way, or
    // no further refresh could start.
    if (!refreshed_drive.revoked()) {
        for (const auto& [code, text] : values) {
            // The worker may have read this parameter before the user saved it, so the saved text
            // wins.
            if (!saved_since_refresh_began.contains(code)) {
                current_values[code] = text;
            }
        }
        populate_sample_data();
    }
    refresh_button.set_sensitive(true);
    busy = false;
}

void ParamPage::on_row_activated(unsigned int position) {
    // The view's position is also the store's index, because the selection model wraps the store
    // directly, without sorting or filtering in between.
    const auto row = store->get_item(position);
    const ParamDef* def = row ? param_db()->find(row->id.raw()) : nullptr;
    if (!def || def->type == ParamType::NonNumeric) {
        return;
    }
    // The dialog reports only the text, so the code is bound here to tell on_value_saved which
    // parameter it belongs to.
    const sigc::slot<void(const Glib::ustring&)> saved =
        sigc::bind(sigc::mem_fun(*this, &ParamPage::on_value_saved), row->id.raw());
    Gtk::make_managed<ParamEditDialog>(parent, *def, row->current, sdo, saved)->set_visible(true);
}

void ParamPage::on_value_saved(const Glib::ustring& text, const std::string& code) {
    // Recorded apart from the row, since the next rebuild of the list starts from this map.
    current_values[code] = text.raw();
    saved_since_refresh_began.insert(code);

    for (unsigned int position = 0; position < store->get_n_items(); ++position) {
        if (const auto row = store->get_item(position); row->id.raw() == code) {
            // A new object: the view does not bind a row again that replaces itself.
            store->splice(position, 1,
                          {ParamRow::create(row->id, text, row->default_text, row->range, row->unit,
                                            row->description)});
            return;
        }
    }
}
