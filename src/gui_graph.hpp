#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/drawingarea.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

struct GraphSeries {
    std::deque<double> data; ///< oldest first; NaN where a sample is missing
    Gdk::RGBA color;
    double min;
    double max;
    Glib::ustring name;
};

struct GraphMarker {
    double time; ///< seconds from the left edge of the plot
    Glib::ustring label;
    Gdk::RGBA color;
};

/// A strip chart. Samples enter at the right, each series against its own fixed range.
class GraphWidget : public Gtk::DrawingArea {
public:
    GraphWidget();

    void add_series(const Glib::ustring& name, const Gdk::RGBA& color, double min, double max);
    void set_series_name(std::size_t index, const Glib::ustring& name);
    void append_data(std::size_t index, double value);
    /// Moves the series on by one sample and leaves a gap in its line.
    void append_gap(std::size_t index);
    /// Empties every series; names, ranges and markers stay.
    void clear();

    /// Changes how many samples are kept. Ignored unless positive and finite.
    void set_time_window(double seconds);
    /// Keeps the number of samples, and makes the time axis span that many intervals.
    void set_sample_interval(std::chrono::milliseconds interval);

    void add_marker(const GraphMarker& marker);
    void clear_markers();

    /// Top to bottom, for the first series.
    std::vector<std::string> value_labels() const;
    /// Left to right.
    std::vector<std::string> time_labels() const;

    void on_draw(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const;

private:
    static void draw_grid(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height);
    void draw_series(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const;
    void draw_markers(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const;
    void draw_legend(const Cairo::RefPtr<Cairo::Context>& cr, int width) const;
    void draw_labels(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const;

    /// The most samples a series keeps, and the number of steps across the plot.
    double point_bound() const;

    std::vector<GraphSeries> series;
    std::vector<GraphMarker> markers;
    double time_window = 10.0;
    double points_per_second = 10.0;
    mutable std::mutex mutex; ///< guards the four members above
};
