// Runs the widget tests on a display of their own, where a GTK or GLib warning is fatal.

#include "desktop.hpp"
#include "widgets.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<Desktop> desktop;
    if (!GTEST_FLAG_GET(list_tests)) {
        desktop.emplace();
        g_log_set_always_fatal(GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL));
        start_toolkit();
    }
    return RUN_ALL_TESTS();
}
