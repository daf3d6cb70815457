#include "chart_image.hpp"
#include "sandbox.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Chart : public testing::Test, protected Sandbox {
protected:
    Chart() { graph.add_series("Speed", red, 0, 60); }

    void append(int count, double value) {
        for (int i = 0; i < count; ++i) {
            graph.append_data(0, value);
        }
    }

    const Gdk::RGBA red{"#ff0000"};
    GraphWidget graph;
};

TEST_F(Chart, SamplesEnterAtTheRightAndLeaveAtTheLeft) {
    append(2, 45);
    graph.append_data(1, 45); // no such series
    const ChartImage fresh(graph);
    EXPECT_TRUE(fresh.colored(985, 50));
    EXPECT_FALSE(fresh.any_color_at(975) || fresh.any_color_at(995));

    append(100, 15);
    const ChartImage full(graph);
    EXPECT_TRUE(full.colored(1, 150));
    EXPECT_FALSE(full.any_color_at(-5));

    graph.set_time_window(5);
    EXPECT_TRUE(ChartImage(graph).any_color_at(-5)) << "trimmed only by the next sample";
    graph.clear();
    EXPECT_FALSE(ChartImage(graph).any_color_at(500));
}

TEST_F(Chart, OutliersLieOnTheEdgesAndGapsStayEmpty) {
    append(49, 1000);
    graph.append_gap(0);
    append(50, -1000);
    const ChartImage image(graph);
    EXPECT_TRUE(image.colored(475, 0) && image.colored(505, 199));
    EXPECT_FALSE(image.any_color_at(485) || image.any_color_at(495));
}

TEST_F(Chart, EveryIntervalKeepsAHundredPoints) {
    append(100, 30);
    for (int interval = 50; interval <= 5000; ++interval) {
        graph.set_sample_interval(std::chrono::milliseconds(interval));
        append(1, 30);
    }
    const ChartImage image(graph);
    EXPECT_TRUE(image.colored(1, 100));
    EXPECT_EQ(graph.time_labels().back(), "500s");
}

TEST_F(Chart, LabelsAreTruncatedWhateverTheLocale) {
    const CommaLocale locale;
    EXPECT_THAT(graph.value_labels(), ElementsAre("60.00", "45.00", "30.00", "15.00", "0.00"));
    graph.set_time_window(7);
    graph.set_time_window(-1);
    EXPECT_THAT(graph.time_labels(), ElementsAre("0s", "1s", "2s", "4s", "5s", "7s"));

    GraphWidget flat;
    EXPECT_THAT(flat.value_labels(), testing::IsEmpty());
    flat.add_series("", red, 7.456, 7.456);
    EXPECT_THAT(flat.value_labels(), ElementsAre("7.45", "7.20", "6.95", "6.70", "6.45"));
}

TEST_F(Chart, MarkersAreDashedAndOnlyWithinTheWindow) {
    for (const double time : {2.505, -0.3, 10.1}) {
        graph.add_marker({time, "", red});
    }
    const ChartImage image(graph);
    EXPECT_TRUE(image.colored(250, 17));
    EXPECT_FALSE(image.colored(250, 21) || image.any_color_at(-30) || image.any_color_at(1010));
    graph.clear_markers();
    EXPECT_FALSE(ChartImage(graph).any_color_at(250));
}

TEST_F(Chart, TheLastSeriesHeadsTheLegendUnlessThereIsNoRoom) {
    graph.add_series("Torque", Gdk::RGBA("#0000ff"), 0, 1);
    const ChartImage image(graph);
    EXPECT_EQ(image.pixel(934, 12), 0x0000FFU);
    EXPECT_EQ(image.pixel(934, 28), 0xFF0000U);

    const ChartImage cramped(graph, 1080, 40);
    EXPECT_EQ(cramped.pixel(934, 12), cramped.pixel(-59, -9));
}

TEST_F(Chart, ChineseTextIsDrawnWithRealGlyphs) {
    // A missing glyph is a box of full height, whereas the real "一" is a single stroke.
    const auto inked_rows = [this](const char* name) {
        graph.set_series_name(0, name);
        const ChartImage image(graph);
        int rows = 0;
        for (int y = 5; y < 19; ++y) {
            bool lit = false;
            for (int x = 942; x < 960; ++x) {
                lit = lit || (image.pixel(x, y) & 0xFF) > 0x60;
            }
            rows += lit ? 1 : 0;
        }
        return rows;
    };
    EXPECT_THAT(inked_rows("一"), testing::AnyOf(1, 2));
    EXPECT_GE(inked_rows("速"), 7);
}

} // namespace
