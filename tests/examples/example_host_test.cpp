// Runs the example host as a user would and checks what it prints.
#include "host_run.h"

#include <fstream>

namespace {

HostRun RunHost(const std::string& args) { return ::RunHost(QUARVIK_EXAMPLE_BIN, args); }

using ExampleHost = HostFolderTest;

TEST_F(ExampleHost, CreatesCalculatesSavesAndReadsBack) {
    const std::string db = (dir / "return.db").string();
    // Amounts of the sample return: a minor at home in day care, an adult in training with
    // own income living away from home, and a child born in June 1999 (benefit from June,
    // as the third child; childcare up to the lower cap of a further child: 6 x 2000 / 12).
    const char* rows[] = {
        "Anna     10.05.1990     12          6912.00        3000.00                0.00    3000.00",
        "Ben      15.05.1979     12          6912.00        3000.00             2800.00       0.00",
        "Clara    15.06.1999      7          4032.00        2100.00                0.00    1000.00",
        "tax payments: 1, 1500.00 DM",
    };
    for (int pass = 0; pass < 2; ++pass) {  // the second run opens the file the first one made
        HostRun run = RunHost(db);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("created ") != std::string::npos, pass == 0) << run.out;
        for (const char* row : rows) EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;
    }
}

TEST_F(ExampleHost, RefusesWhatIsNotItsDatabase) {
    const std::string text = (dir / "notes.txt").string();
    std::ofstream(text) << "not a database\n";
    ExpectRefusals(QUARVIK_EXAMPLE_BIN,
                   {
                       {text, 1, "cannot open"},
                       {(dir / "missing" / "x.db").string(), 1, "cannot create"},
                       {"--bogus", 2, "usage:"},
                       {"a.db b.db", 2, "usage:"},
                       {"--help", 0, "usage:"},
                   });
}

}  // namespace
