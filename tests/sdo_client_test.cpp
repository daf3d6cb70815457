/*
 * Exercises SdoClient over two transports: an ethercat command found on PATH inside a Sandbox, and
 * the two ecrt functions below, which act on an in-memory ec_master. The fixture connects a client
 * for slave 1; the tests compare its results with the commands the simulated bus recorded or with
 * the last call the double noted. After each test the fixture looks for leftover child processes
 * and descriptors. The final test only feeds literal lines to the listing parser.
 */
#include "drive_access.hpp"
#include "ecrt_calls.hpp"
#include "process.hpp"
#include "sandbox.hpp"
#include "slave_listing.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

using Bytes = std::vector<std::uint8_t>;

/// A double for the master's library: one object, and a record of how it was last addressed.
struct ec_master {
    Bytes object;
    // Any value but zero makes both functions below return -1.
    std::uint32_t abort_code = 0;
    // Slave position, index and subindex, then the capacity of an upload or the byte count of a
    // download.
    std::vector<std::size_t> call;
};

// Reports the full object size even when it copies less: a three-byte object read with room for
// two fills two bytes and reports three, so the caller must bound the result by its own capacity.
// The index is recorded but does not select an object.
int ecrt_master_sdo_upload(ec_master* master, std::uint16_t slave_pos, std::uint16_t index,
                           std::uint8_t subindex, std::uint8_t* buffer, std::size_t capacity,
                           std::size_t* received, std::uint32_t* abort_code) {
    master->call = {slave_pos, index, subindex, capacity};
    std::copy_n(master->object.begin(), std::min(capacity, master->object.size()), buffer);
    *received = master->object.size();
    *abort_code = master->abort_code;
    return master->abort_code == 0 ? 0 : -1;
}

// Stores the bytes before the abort code is considered, so a refused download changes the object
// too. Unlike in the upload, the abort code pointer may be null.
int ecrt_master_sdo_download(ec_master* master, std::uint16_t slave_pos, std::uint16_t index,
                             std::uint8_t subindex, const std::uint8_t* bytes, std::size_t count,
                             std::uint32_t* abort_code) {
    master->call = {slave_pos, index, subindex, count};
    master->object.assign(bytes, bytes + count);
    if (abort_code) {
        *abort_code = master->abort_code;
    }
    return master->abort_code == 0 ? 0 : -1;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sandbox is a base, so the environment is in place before the members below connect and count.
class DriveLink : public testing::Test, protected Sandbox {
protected:
    void TearDown() override {
        // With WNOHANG, -1 means there are no children at all; 0 would be one still running, and a
        // pid one that had ended without being waited for.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child was left behind";
        // Both counts include the descriptor that lists the directory, so it cancels out.
        EXPECT_EQ(count_entries("/proc/self/fd"), descriptors);
    }

    SdoClient sdo = connected_client(1);
    // Must stay below sdo: members are initialised in order, so whatever the connected client
    // holds open belongs to the baseline.
    const std::ptrdiff_t descriptors = count_entries("/proc/self/fd");
};

TEST_F(DriveLink, ValuesReachTheNamedDriveAndComeBack) {
    // Bytes are little-endian: 0x2C, 0x01 is 0x012C, or 300.
    EXPECT_TRUE(sdo.write(0x2002, 10, {0x2C, 0x01}, "uint16"));
    EXPECT_TRUE(sdo.write(0x2005, 47, {0x05, 0, 0, 0}, "int32"));
    // As int32 these bytes are -5. The command is expected to carry them as uint32 4294967291,
    // because the simulated tool refuses both -5 and 4294967291 for int32.
    EXPECT_TRUE(sdo.write(0x2005, 47, {0xFB, 0xFF, 0xFF, 0xFF}, "int32"));
    EXPECT_EQ(sdo.read(0x2005, 47, "int32").data, (Bytes{0xFB, 0xFF, 0xFF, 0xFF}));
    EXPECT_THAT(bus.commands(),
                ElementsAre("ethercat download -p 1 --type uint16 0x2002 0x0A 300",
                            "ethercat download -p 1 --type int32 0x2005 0x2F 5",
                            "ethercat download -p 1 --type uint32 0x2005 0x2F 4294967291",
                            "ethercat upload -p 1 --type int32 0x2005 0x2F"));
    EXPECT_EQ(bus.stored(address_of(1, "P05.46")), -5);
    // Slave 0 still reads 250 (0x00FA), as the 300 went to slave 1.
    EXPECT_EQ(connected_client(0).read(0x2002, 10, "uint16").data, (Bytes{250, 0}));
}

TEST_F(DriveLink, RefusedRequestsStartNoProcess) {
    EXPECT_FALSE(sdo.read(0x2008, 1, "uint64").ok);
    // Begins with a known type name, but the whole string has to match.
    EXPECT_FALSE(sdo.write(0x2008, 1, {1, 0}, "uint16; true"));
    EXPECT_FALSE(sdo.write(0x2008, 1, Bytes(9, 1), "uint16"));
    sdo.disconnect();
    EXPECT_FALSE(sdo.read(0x2008, 1, "uint16").ok);
    EXPECT_FALSE(sdo.write(0x2008, 1, {1, 0}, "uint16"));
    EXPECT_THAT(bus.commands(), IsEmpty());
}

TEST_F(DriveLink, OnlyTheFirstLineOfAnUploadDecides) {
    // An ignored signal stays ignored across exec, so a child that inherits this gets write errors
    // instead of dying when its reader goes away. The endless echo loop below would then run on
    // unless the client restores the default action or stops the child.
    std::signal(SIGPIPE, SIG_IGN); // as GTK does
    // Empty bytes stand for a failed read. A value wider than the type keeps its low bytes, so
    // 0x123456 as uint16 gives 0x56, 0x34, whatever the exit status. Leading zeros do not count
    // towards the size, but 0x10000000000000000 is 2^64, one more than 64 bits can hold.
    const std::pair<const char*, Bytes> cases[] = {
        {"echo 0x123456 more; exit 1", {0x56, 0x34}},
        {R"(printf '0X1f\r\n0x20\n')", {0x1F, 0}},
        {"printf 0x", {0, 0}},
        {"echo 0x000000000000000000001", {1, 0}},
        {"while :; do echo 0x7; done", {7, 0}},
        {"echo 0x10000000000000000", {}},
        {"echo ' 0x10'", {}},
        {"echo; echo 0x10", {}},
        {"cat /dev/zero", {}},
        {"printf 0; kill -9 $$", {}},
        {"true", {}},
    };
    for (const auto& [script, expected] : cases) {
        replace_tool("ethercat", script);
        const SdoResult result = sdo.read(0x2008, 1, "uint16");
        EXPECT_EQ(result.ok, !expected.empty()) << script;
        EXPECT_EQ(result.data, expected) << script;
    }
}

TEST_F(DriveLink, AFailingOrMissingToolIsAFailure) {
    // One script ends with a failing status, the other is killed by a signal.
    for (const char* script : {"exit 1", "kill -9 $$"}) {
        replace_tool("ethercat", script);
        EXPECT_FALSE(sdo.write(0x2008, 1, {1, 0}, "uint16")) << script;
    }
    remove_tools();
    EXPECT_FALSE(sdo.write(0x2008, 1, {1, 0}, "uint16"));
    EXPECT_FALSE(sdo.read(0x2008, 1, "uint16").ok);
    EXPECT_THAT(sdo.list_slaves(), IsEmpty());
    EXPECT_EQ(sdo.slave_info(0), "");

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit drops to 0, so it can be raised again afterwards. Descriptors already
    // open keep working, but no new one can be made.
    const rlimit no_descriptors{0, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &no_descriptors);
    const std::string info = sdo.slave_info(0);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Checked after the limit is restored, so that the check itself can open files. A missing tool
    // gives an empty string above; here the text differs.
    EXPECT_EQ(info, "No slave");
}

TEST_F(DriveLink, ListingsArriveInPiecesOfAtMost255Bytes) {
    EXPECT_EQ(sdo.slave_info(1), "1  0:1  OP  +  R6-20E\n");
    // Prints 300 zeros without a newline, which arrive as 255 and 45; the newline after "a" ends
    // the first piece early.
    replace_tool("ethercat", R"(printf 'a\n%0300d' 0)");
    EXPECT_THAT(sdo.list_slaves(), ElementsAre("a\n", std::string(255, '0'), std::string(45, '0')));
}

TEST_F(DriveLink, TransfersRunSideBySideWhileTheLanguageChanges) {
    // The test relies on this to keep slave 0's read pending until release() below.
    bus.hold("-p 0");
    auto held = std::async([] { return connected_client(0).read(0x2008, 1, "uint16").ok; });
    // Once the command is recorded the held transfer has begun, so the later reads overlap it.
    ASSERT_TRUE(wait_until([this] { return !bus.commands().empty(); }));

    std::atomic<int> successes = 0;
    std::vector<std::jthread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            for (int n = 0; n < 20; ++n) {
                successes += sdo.read(0x2008, 1, "uint16").data == Bytes{250, 0};
            }
        });
    }
    // Four threads of 20 reads make 80. The environment is rewritten all the while, so processes
    // are started during changes to it. One wrong read keeps the count below 80 and the wait runs
    // into its time limit.
    EXPECT_TRUE(wait_until([&] {
        set_environment("LANGUAGE", std::to_string(successes));
        return successes == 80;
    }));
    // Destroying the threads joins them, so none of their reads can meet the replaced tool.
    readers.clear();

    // ls lists its own descriptors, 3 being the directory it opened. A further number would be one
    // inherited from this process, such as a pipe of the transfer still held.
    replace_tool("ethercat", "ls /proc/self/fd/");
    EXPECT_EQ(sdo.slave_info(0), "0\n1\n2\n3\n") << "only the standard three and the directory";
    bus.release();
    EXPECT_TRUE(held.get());
}

TEST_F(DriveLink, AMasterHandleTakesThePlaceOfTheTool) {
    ec_master master;
    sdo.set_master(&master);
    // The reported mode changes only with connect() below, yet transfers already go to the master.
    EXPECT_EQ(sdo.get_mode(), "cli");
    EXPECT_TRUE(sdo.write(0x2008, 2, {1, 2, 3}, "any"));
    EXPECT_THAT(master.call, ElementsAre(1, 0x2008, 2, 3));
    // For int16 the client offers two bytes of room, so the third stored byte is cut off; "any"
    // returns all three.
    EXPECT_EQ(sdo.read(0x2009, 3, "int16").data, (Bytes{1, 2}));
    EXPECT_THAT(master.call, ElementsAre(1, 0x2009, 3, 2));
    EXPECT_EQ(sdo.read(0x2009, 3, "any").data, (Bytes{1, 2, 3}));
    // Int32 needs four bytes and the object has three.
    EXPECT_EQ(DriveAccess(sdo).read({0x2009, 3, ParamType::Int32}), std::nullopt) << "too short";

    master.abort_code = 0x06020000;
    const SdoResult refused = sdo.read(0x2009, 3, "int16");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.abort_code, master.abort_code);
    std::uint32_t abort_code = 0;
    EXPECT_FALSE(sdo.write(0x2008, 2, {1}, "int8", &abort_code));
    EXPECT_EQ(abort_code, master.abort_code);

    sdo.connect();
    EXPECT_EQ(sdo.get_mode(), "ecrt");
    EXPECT_THAT(bus.commands(), IsEmpty());
}

TEST(SlaveListing, KeepsTheLinesThatBeginWithANumber) {
    using testing::FieldsAre;
    // Leading blanks are allowed and kept, while the line ending is removed. Digits need not end
    // at a blank, so "12ab c" counts as 12, but a bare "5" with nothing after it is dropped.
    EXPECT_THAT(parse_slave_listing({"Master0\n", " 9  0:9\r\n", "xxx LINK FAILURE xxx\n", "\n",
                                     "5\n", "   \n", "007 a\n", "12ab c", "-1 d\n"}),
                ElementsAre(FieldsAre(9, " 9  0:9"), FieldsAre(7, "007 a"), FieldsAre(12, "12ab c"),
                            FieldsAre(-1, "-1 d")));
}

} // namespace
