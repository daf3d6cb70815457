/*
 * Plots series of samples as curves that scroll from right to left, with a grid, markers, a legend
 * and axis labels. Changes to the data only update the state and queue a redraw; on_draw() later
 * paints from that state. One mutex guards the series, the markers and the time scale. The public
 * methods and the drawing helpers lock it for themselves, so on_draw() holds no lock while it
 * calls them, and point_bound() relies on its caller to hold it. The time window and the point
 * rate together decide how many samples a series keeps.
 */
#include "gui_graph.hpp"

#include "i18n.hpp"
#include "number_text.hpp"

#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Context = Cairo::RefPtr<Cairo::Context>;

// The margins leave room for the labels: values to the left of the plot, times below it.
constexpr int margin_left = 60;
constexpr int margin_right = 20;
constexpr int margin_top = 10;
constexpr int margin_bottom = 30;
// Numbers of parts, so an axis has one line more than this.
constexpr int value_divisions = 4;
constexpr int time_divisions = 5;
constexpr int font_pixels = 9;

/// Where grid line number `line` lies on an axis of `divisions` equal parts.
double along(double length, int line, int divisions) {
    return length * line / divisions;
}

// A flat or reversed range counts as 1, since the callers divide by it.
double value_range(const GraphSeries& line) {
    const double range = line.max - line.min;
    return range < 1e-10 ? 1.0 : range;
}

void set_color(const Context& cr, const Gdk::RGBA& color, double alpha) {
    cr->set_source_rgba(color.get_red(), color.get_green(), color.get_blue(), alpha);
}

void fill_rectangle(const Context& cr, double x, double y, double width, double height) {
    cr->rectangle(x, y, width, height);
    cr->fill();
}

void stroke_line(const Context& cr, double x1, double y1, double x2, double y2) {
    cr->move_to(x1, y1);
    cr->line_to(x2, y2);
    cr->stroke();
}

// Pango, because cairo's own text calls have no font fallback and draw Chinese as empty boxes.
Glib::RefPtr<Pango::Layout> lay_out(const Context& cr, const Glib::ustring& text) {
    Pango::FontDescription font("Sans");
    font.set_absolute_size(font_pixels * PANGO_SCALE);
    auto layout = Pango::Layout::create(cr);
    layout->set_font_description(font);
    layout->set_text(text);
    return layout;
}

int text_width(const Context& cr, const Glib::ustring& text) {
    return lay_out(cr, text)->get_pixel_logical_extents().get_width();
}

void show_text(const Context& cr, double x, double baseline, const Glib::ustring& text) {
    const auto layout = lay_out(cr, text);
    // Pango places a layout by its top edge, so the baseline is taken off to make the text stand
    // on the height asked for.
    cr->move_to(x, baseline - pango_units_to_double(layout->get_baseline()));
    layout->show_in_cairo_context(cr);
    // Drops the current point that the text leaves behind, so that the next shape does not start
    // from it.
    cr->begin_new_path();
}

} // namespace

GraphWidget::GraphWidget() {
    set_content_width(400);
    set_content_height(200);
    set_hexpand(true);
    set_vexpand(true);
    set_draw_func(sigc::mem_fun(*this, &GraphWidget::on_draw));
}

void GraphWidget::add_series(const Glib::ustring& name, const Gdk::RGBA& color, double min,
                             double max) {
    const std::lock_guard lock(mutex);
    // The order of adding fixes the index by which the other methods address a series. The first
    // one also sets the scale of the value labels.
    series.push_back({{}, color, min, max, name});
    queue_draw();
}

void GraphWidget::set_series_name(std::size_t index, const Glib::ustring& name) {
    const std::lock_guard lock(mutex);
    if (index < series.size()) {
        series[index].name = name;
    }
    queue_draw();
}

void GraphWidget::append_data(std::size_t index, double value) {
    const std::lock_guard lock(mutex);
    if (index >= series.size()) {
        return;
    }
    std::deque<double>& samples = series[index].data;
    samples.push_back(value);
    // A loop and not a single removal, because a window that has been shortened can leave many
    // samples too many. A window of 10 s at 10 points per second keeps 100.
    while (static_cast<double>(samples.size()) > point_bound()) {
        samples.pop_front();
    }
    queue_draw();
}

void GraphWidget::append_gap(std::size_t index) {
    // The gap takes up a place like any sample, so time moves on while the curve is interrupted.
    append_data(index, std::numeric_limits<double>::quiet_NaN());
}

// Only the samples go; names, colors and ranges stay, and so do the markers.
void GraphWidget::clear() {
    const std::lock_guard lock(mutex);
    for (GraphSeries& line : series) {
        line.data.clear();
    }
    queue_draw();
}

void GraphWidget::set_time_window(double seconds) {
    const std::lock_guard lock(mutex);
    // Zero, negative, infinite and NaN lengths leave the old window in place; a NaN already fails
    // the first comparison.
    if (seconds > 0 && std::isfinite(seconds)) {
        time_window = seconds;
    }
    queue_draw();
}

void GraphWidget::set_sample_interval(std::chrono::milliseconds interval) {
    const std::lock_guard lock(mutex);
    const auto milliseconds = static_cast<double>(interval.count());
    if (milliseconds > 0 && point_bound() > 0) {
        // Keeps the number of points and stretches the time instead: 600 points at 100 ms make a
        // window of 60 s at 10 points per second, which is 600 points again. The window must be
        // set first, because point_bound() still needs the old rate here.
        time_window = point_bound() * milliseconds / 1000;
        points_per_second = 1000 / milliseconds;
    }
    queue_draw();
}

void GraphWidget::add_marker(const GraphMarker& marker) {
    const std::lock_guard lock(mutex);
    markers.push_back(marker);
    queue_draw();
}

void GraphWidget::clear_markers() {
    const std::lock_guard lock(mutex);
    markers.clear();
    queue_draw();
}

// Takes no lock, so the caller must hold the mutex. An example of the rounding: 0.29 * 100 gives
// 28.999999999999996, which would lose a point without the small addition.
double GraphWidget::point_bound() const {
    // The product can fall a rounding error short of the whole number that it stands for.
    return std::floor(time_window * points_per_second + 1e-9);
}

std::vector<std::string> GraphWidget::value_labels() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> labels;
    // Runs from the top down, and yields no labels without a series. A first series from -100 to
    // 100 gives 100, 50, 0, -50 and -100; other series are drawn to their own ranges, which the
    // labels do not show.
    for (int line = 0; !series.empty() && line <= value_divisions; ++line) {
        const GraphSeries& first = series.front();
        const double value = first.max - along(value_range(first), line, value_divisions);
        labels.push_back(format_truncated(value, 2));
    }
    return labels;
}

std::vector<std::string> GraphWidget::time_labels() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> labels;
    for (int line = 0; line <= time_divisions; ++line) {
        // Fractions are cut off, not rounded: a window of 12 s is labelled 0, 2, 4, 7, 9 and 12.
        const double seconds = std::trunc(along(time_window, line, time_divisions));
        labels.push_back(format_fixed(seconds, 0) + tr("graph_s"));
    }
    return labels;
}

void GraphWidget::on_draw(const Context& cr, int width, int height) const {
    if (width <= 0 || height <= 0) {
        return;
    }
    cr->save();
    cr->set_source_rgb(0.12, 0.12, 0.13);
    cr->paint();

    const int plot_width = width - margin_left - margin_right;
    const int plot_height = height - margin_top - margin_bottom;
    // A widget smaller than its margins gets only the background.
    if (plot_width > 0 && plot_height > 0) {
        // From here on the helpers count from the plot's top left corner, so the margins have
        // negative coordinates or lie beyond its size. Later layers cover earlier ones, which
        // keeps markers and legend above the curves.
        cr->translate(margin_left, margin_top);
        cr->set_source_rgb(0.15, 0.15, 0.16);
        fill_rectangle(cr, 0, 0, plot_width, plot_height);
        draw_grid(cr, plot_width, plot_height);
        draw_series(cr, plot_width, plot_height);
        draw_markers(cr, plot_width, plot_height);
        draw_legend(cr, plot_width);
        draw_labels(cr, plot_width, plot_height);
    }
    cr->restore();
}

// Depends on nothing but the size, and so needs no lock.
void GraphWidget::draw_grid(const Context& cr, int width, int height) {
    cr->set_source_rgba(0.3, 0.3, 0.3, 0.5);
    cr->set_line_width(0.5);
    for (int line = 0; line <= value_divisions; ++line) {
        const double y = along(height, line, value_divisions);
        stroke_line(cr, 0, y, width, y);
    }
    for (int line = 0; line <= time_divisions; ++line) {
        const double x = along(width, line, time_divisions);
        stroke_line(cr, x, 0, x, height);
    }
}

void GraphWidget::draw_series(const Context& cr, int width, int height) const {
    const std::lock_guard lock(mutex);
    const double steps = point_bound();
    // Without room for a single point, the step width below would divide by zero.
    if (steps == 0) {
        return;
    }
    cr->set_line_width(1.5);
    for (const GraphSeries& line : series) {
        bool pen_down = false;
        std::size_t age = line.data.size();
        for (const double sample : line.data) {
            // The oldest sample has the highest age and the newest has age 1. With 100 steps,
            // three samples lie at 0.97, 0.98 and 0.99 of the width, and a full series begins at
            // the left edge. The age drops before the NaN test, so a gap keeps its place in time.
            const double x = (1 - static_cast<double>(age--) / steps) * width;
            if (std::isnan(sample)) {
                pen_down = false;
                continue;
            }
            // The maximum lies at the top: in a range from 0 to 200 on a height of 100, a sample
            // of 150 is drawn at 25. Samples outside the range run along the edge.
            const double y =
                std::clamp<double>((line.max - sample) * height / value_range(line), 0, height);
            if (pen_down) {
                cr->line_to(x, y);
            } else {
                cr->move_to(x, y);
            }
            pen_down = true;
        }
        set_color(cr, line.color, 0.9);
        // Stroking also ends the path, so the next series starts a line of its own.
        cr->stroke();
    }
}

void GraphWidget::draw_markers(const Context& cr, int width, int height) const {
    const std::lock_guard lock(mutex);
    if (point_bound() == 0) {
        return;
    }
    cr->set_line_width(1);
    for (const GraphMarker& marker : markers) {
        // Marker times are seconds from the left edge: 3 s in a window of 12 s on a width of 400
        // lies at 100. Markers do not move along with the samples.
        const double x = marker.time / time_window * width;
        if (std::isnan(x) || x < 0 || x > width) {
            continue;
        }
        set_color(cr, marker.color, 0.6);
        cr->set_dash(std::vector{4.0, 4.0}, 0);
        stroke_line(cr, x, 0, x, height);
        // The dashes would otherwise carry over to whatever is stroked next.
        cr->unset_dash();

        cr->set_source_rgba(0, 0, 0, 0.6);
        // The dark box reaches 2 pixels past the text on both sides, hence the 4, and keeps the
        // label readable over the curves.
        fill_rectangle(cr, x - 2, 0, text_width(cr, marker.label) + 4, 12);
        set_color(cr, marker.color, 1);
        show_text(cr, x, 10, marker.label);
    }
}

void GraphWidget::draw_legend(const Context& cr, int width) const {
    const std::lock_guard lock(mutex);
    const int right = width - 10;
    int y = 5;
    // Runs backwards, so the series added last stands on top. Entries are 14 pixels high and 16
    // apart.
    for (auto line = series.rbegin(); line != series.rend(); ++line, y += 16) {
        cr->set_source_rgba(0, 0, 0, 0.5);
        fill_rectangle(cr, right - 65, y, 60, 14);
        set_color(cr, line->color, 1);
        fill_rectangle(cr, right - 60, y + 3, 8, 8);
        cr->set_source_rgb(1, 1, 1);
        show_text(cr, right - 48, y + 10, line->name);
    }
}

void GraphWidget::draw_labels(const Context& cr, int width, int height) const {
    cr->set_source_rgb(0.7, 0.7, 0.7);
    int line = 0;
    // The labels come as a copy made under the lock, which is released again before any text is
    // drawn. The 4 pixels added to the height center the text on its grid line.
    for (const std::string& label : value_labels()) {
        show_text(cr, -52, along(height, line++, value_divisions) + 4, label);
    }
    line = 0;
    for (const std::string& label : time_labels()) {
        // At long intervals the last label outgrows the right margin.
        const double rightmost = width + margin_right - text_width(cr, label);
        show_text(cr, std::min(along(width, line++, time_divisions), rightmost), height + 12,
                  label);
    }
}
