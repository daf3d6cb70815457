#pragma once

#include <gtkmm/label.h>
#include <gtkmm/listitem.h>
#include <gtkmm/signallistitemfactory.h>

#include <functional>

/// The cells of a text column over rows of type `Row`. `prepare` runs once on each new label,
/// `show` whenever a label is given a row.
template <typename Row>
Glib::RefPtr<Gtk::SignalListItemFactory>
make_label_factory(const std::function<void(Gtk::Label&)>& prepare,
                   const std::function<void(Gtk::Label&, const Glib::RefPtr<Row>&)>& show) {
    auto factory = Gtk::SignalListItemFactory::create();
    factory->signal_setup().connect([prepare](const Glib::RefPtr<Gtk::ListItem>& item) {
        auto* label = Gtk::make_managed<Gtk::Label>();
        prepare(*label);
        item->set_child(*label);
    });
    factory->signal_bind().connect([show](const Glib::RefPtr<Gtk::ListItem>& item) {
        auto* label = dynamic_cast<Gtk::Label*>(item->get_child());
        const auto row = std::dynamic_pointer_cast<Row>(item->get_item());
        if (label && row) {
            show(*label, row);
        }
    });
    return factory;
}
