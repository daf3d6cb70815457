/*
 * Builds the splash window and the about dialog, and styles the labels of both one by one. The
 * splash is created before its parent is shown and waits for the parent's map signal to appear.
 * From its creation two timers run on the main loop: one moves its texts on to the next language,
 * the other lifts the lock that makes it refuse to close. The about dialog is filled and presented
 * at once.
 */
#include "gui_about.hpp"

#include "about.hpp"
#include "i18n.hpp"

#include <glibmm/main.h>
#include <gtkmm/aboutdialog.h>
#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>

namespace {

// Both timers start when the splash is built, so its texts change after 2 and 4 seconds, while it
// is still locked.
constexpr unsigned int rotation_ms = 2000;
constexpr unsigned int close_lock_ms = 6000;

constexpr const char* about_style = "label { font-size: 12pt; }";
// The class names must match those that build_ui() hands to add_line().
constexpr const char* splash_style = "label.title { font-size: 20pt; font-weight: bold; }\n"
                                     "label.version { font-size: 12pt; font-weight: bold; }\n"
                                     "label.body { font-size: 13pt; font-weight: bold; }\n"
                                     "label.copyright { font-size: 12pt; font-weight: bold; }\n";

// Goes down the whole tree, because the labels of a ready-made dialog lie several containers deep,
// and a provider added to a container does not reach its children.
void add_to_labels(Gtk::Widget& widget, const Glib::RefPtr<Gtk::CssProvider>& provider) {
    if (dynamic_cast<Gtk::Label*>(&widget)) {
        widget.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    for (auto* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
        add_to_labels(*child, provider);
    }
}

// A provider reaches either the whole display or a single widget, so each label gets it in turn.
void style_labels(Gtk::Widget& root, const char* style_sheet) {
    const auto provider = Gtk::CssProvider::create();
    provider->load_from_data(style_sheet);
    add_to_labels(root, provider);
}

// Holds its labels as members, so that the timers can change their texts for as long as the window
// lives.
class SplashWindow : public Gtk::Window {
public:
    explicit SplashWindow(Gtk::Window& parent) {
        set_title(DREVLIN_NAME);
        set_transient_for(parent);
        set_destroy_with_parent(true);
        set_modal(true);
        set_default_size(420, 260);
        set_resizable(false);
        build_ui();

        // Shown before its parent, the splash would end up behind the window that it blocks.
        parent.signal_map().connect(sigc::mem_fun(*this, &SplashWindow::appear), true);

        // Slots made from a widget's members disconnect themselves when it is deleted.
        signal_close_request().connect(sigc::mem_fun(*this, &SplashWindow::refuses_close), true);
        Glib::signal_timeout().connect(sigc::mem_fun(*this, &SplashWindow::rotate), rotation_ms);
        Glib::signal_timeout().connect_once(sigc::mem_fun(*this, &SplashWindow::unlock),
                                            close_lock_ms);
    }

private:
    void build_ui() {
        box.set_margin(24);
        box.set_halign(Gtk::Align::CENTER);
        box.set_valign(Gtk::Align::CENTER);
        add_line(name_label, "title");
        add_line(version_label, "version");
        add_line(body_label, "body");
        add_line(copyright_label, "copyright");
        // Starts in the user's language; the rotation takes over at the first tick.
        show_texts_in(current_lang());
        style_labels(box, splash_style);
        set_child(box);
    }

    void add_line(Gtk::Label& label, const char* css_class) {
        label.set_css_classes({css_class});
        label.set_justify(Gtk::Justification::CENTER);
        // Long lines wrap, so that the window keeps its width in every language.
        label.set_wrap(true);
        // Sets the width at which wrapping begins; with wrapping alone, a label would still ask
        // for more room for a longer text.
        label.set_max_width_chars(30);
        box.append(label);
    }

    void show_texts_in(std::string_view lang) {
        body_label.set_text(tr_in(lang, "about_comments"));
        copyright_label.set_text(tr_in(lang, "about_copyright"));
    }

    // The count starts at 0 whatever the current language is, so the first tick shows the second
    // code of the list. After the last code it wraps to the first. Returning true keeps the timer
    // going.
    bool rotate() {
        rotation = (rotation + 1) % language_codes.size();
        show_texts_in(language_codes[rotation]);
        return true;
    }

    void appear() { present(); }
    void unlock() { locked = false; }
    // Returning true from the close request stops the window from closing, so closing works only
    // after unlock().
    bool refuses_close() const { return locked; }

    Gtk::Box box{Gtk::Orientation::VERTICAL, 8};
    Gtk::Label name_label{DREVLIN_NAME};
    Gtk::Label version_label{DREVLIN_VERSION};
    Gtk::Label body_label;
    Gtk::Label copyright_label;
    std::size_t rotation = 0;
    bool locked = true;
};

} // namespace

// Nothing is presented here: the window comes up through appear() once the parent is mapped. With
// the parent already on screen, that signal would not come.
void show_splash(Gtk::Window& parent) {
    Gtk::make_managed<SplashWindow>(parent);
}

void show_about_dialog(Gtk::Window& parent) {
    auto* dialog = Gtk::make_managed<Gtk::AboutDialog>();
    dialog->set_program_name(DREVLIN_NAME);
    dialog->set_version(DREVLIN_VERSION);
    dialog->set_comments(tr("about_comments"));
    dialog->set_copyright(tr("about_copyright"));
    // The dialog has no field for a mail address, so the website link carries it.
    dialog->set_website("mailto:" DREVLIN_CONTACT_ADDRESS);
    dialog->set_transient_for(parent);
    dialog->set_destroy_with_parent(true);
    // Reaches only the labels that exist at this moment, and therefore follows the setting of the
    // texts.
    style_labels(*dialog, about_style);
    dialog->present();
}
