/*
 * Runs the simulated ethercat command through a shell and compares its output with literal text.
 * Tests set state through the Sandbox's bus object and observe it through the command.
 */
#include "sandbox.hpp"

#include <gmock/gmock.h>

namespace {

class SimulatedBus : public testing::Test, protected Sandbox {};

TEST_F(SimulatedBus, PrintsAsTheRealToolDoes) {
    EXPECT_EQ(output_of("ethercat slaves"), "0  0:0  OP  +  R6-20E\n1  0:1  OP  +  R6-20E\n");
    bus.set_slave_count(12);
    // Two-digit positions widen the columns: 9 is padded on the left, 0:9 on the right.
    EXPECT_THAT(output_of("ethercat slaves"),
                testing::HasSubstr("\n 9  0:9   OP  +  R6-20E\n10  0:10  OP  +  R6-20E\n"));
    bus.store(address_of(0, "P0B.02"), -100);
    // -100 in 16 bits is 65536 - 100 = 65436, or 0xff9c.
    EXPECT_EQ(output_of("ethercat upload -p 0 --type int16 0x200B 0x03"), "0xff9c -100\n");
    EXPECT_EQ(output_of("ethercat upload -p 0 --type uint16 0x2008 0x01"), "0x00fa 250\n");
}

TEST_F(SimulatedBus, RefusesWhatTheRealToolRefuses) {
    for (const std::string arguments : {
             "download -p 0 --type int32 0x2005 0x2F 4294967291",
             "download -p 0 --type int32 0x2005 0x2F -5",
             "download -p 0 --type int16 0x2002 0x1B 65535",
             "download -p 0 --type uint16 0x200B 0x1B 0",
             "upload -p 0 --type uint32 0x2008 0x01",
             "upload -p 0 --type uint16 0x2001 0x01",
             "upload -p 2 --type uint16 0x2008 0x01",
         }) {
        // The output must be the exit status alone, so a refusal prints nothing on standard
        // output.
        EXPECT_EQ(output_of("ethercat " + arguments + " 2>/dev/null; echo $?"), "1\n") << arguments;
    }
}

} // namespace
