#pragma once

#include "gui_graph.hpp"

#include <cairomm/surface.h>

#include <cstring>

/// A chart drawn with a plot of 1000 × 200 pixels: one sample step is 10 pixels wide. Coordinates
/// count from the plot's top-left corner.
class ChartImage {
public:
    explicit ChartImage(const GraphWidget& graph, int width = 1080, int height = 240) {
        graph.on_draw(Cairo::Context::create(surface), width, height);
        surface->flush();
    }

    /// As 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const {
        std::uint32_t value = 0;
        std::memcpy(&value, surface->get_data() + (y + 10) * surface->get_stride() + (x + 60) * 4,
                    4);
        return value & 0xFFFFFF;
    }

    /// Backgrounds, grid and labels are grey; only series and markers have a colour.
    bool colored(int x, int y) const {
        const auto rgb = static_cast<int>(pixel(x, y));
        return std::abs((rgb >> 16) - (rgb & 0xFF)) > 30;
    }

    bool any_color_at(int x) const {
        for (int y = 0; y <= 200; ++y) {
            if (colored(x, y)) {
                return true;
            }
        }
        return false;
    }

private:
    Cairo::RefPtr<Cairo::ImageSurface> surface =
        Cairo::ImageSurface::create(Cairo::Surface::Format::RGB24, 1080, 240);
};
