// Runs the whole-return host as a user would and checks the amounts it prints, each
// worked out by hand below.
#include "host_run.h"

#include <fstream>

namespace {

HostRun RunHost(const std::string& args) { return ::RunHost(QUARVIK_WHOLE_RETURN_BIN, args); }

// "  label ... amount" as the host prints it.
std::string Row(const char* label, const char* amount) {
    char row[128];
    std::snprintf(row, sizeof row, "  %-44s %12s\n", label, amount);
    return row;
}

class WholeReturnHost : public HostFolderTest {
protected:
    // The text after `from`, so that a row is looked for in the right section.
    static std::string After(const std::string& text, const std::string& from) {
        const size_t at = text.find(from);
        return at == std::string::npos ? std::string() : text.substr(at);
    }
};

// Anlage V: receipts 9600 + 10200 (storeys) + 2400 (allocations) + 600 (garage) = 22800.
// Line 4: 4000 of maintenance spent in 1999, spread over 2 years: 2000 this year.
// Line 15: the building, cost 300000, completed and acquired 01.07.1997, straight line
// with no useful life entered: 2 % (completed after 1924). 1997: 6 months, 3000, residual
// 297000; 1998: 12 months, 6000, residual 291000 (the earlier residual is worked out from
// 18 months at 2 %: 300000 - 9000); 1999: 6000, residual 285000.
// Line 16 (480) counts since line 15 holds an asset. Expenses 2000 + 7350 + 6000 + 480 =
// 15830; surplus 22800 - 15830 = 6970, half each: 3485.
// After the change the ground floor gives 10800: receipts 24000, surplus 8170, 4085 each.
const char* const kVBefore[][2] = {
    {"receipts", "22800.00"}, {"line 4", "2000.00"},    {"line 9", "7350.00"},
    {"line 15", "6000.00"},   {"line 16", "480.00"},    {"expenses", "15830.00"},
    {"surplus", "6970.00"},   {"taxpayer's share", "3485.00"}, {"spouse's share", "3485.00"},
};
const char* const kVAfter[][2] = {
    {"receipts", "24000.00"}, {"expenses", "15830.00"}, {"surplus", "8170.00"},
    {"taxpayer's share", "4085.00"}, {"spouse's share", "4085.00"},
};
const char* const kYears[] = {
    "    1997: rate 2.00 %,  6 months, depreciation    3000.00, residual  297000.00",
    "    1998: rate 2.00 %, 12 months, depreciation    6000.00, residual  291000.00",
    "    1999: rate 2.00 %, 12 months, depreciation    6000.00, residual  285000.00",
};

TEST_F(WholeReturnHost, CalculatesSavesReadsBackAndChanges) {
    const std::string db = (dir / "return.db").string();
    HostRun run = RunHost(db);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("created "), std::string::npos) << run.out;

    // Children, kind of calculation 3 and kind of assessment 2, master data unit 576 a month.
    // Jonas (born 22.08.1980, adult, in training all year, away from home): wages 7200 less
    // the employee lump 2000 = own income 5200, below the limit 13020: 12 x 576 = 6912, full
    // share (2). Child benefit as the first child: 12 x 250. Training allowance: 12 months
    // away as an adult, 4200; own income 5200 less the free 3600 = 1600; 4200 - 1600 = 2600.
    // Lena (born 14.03.1991, a minor): 6912, share 2; benefit as the second child 3000; day
    // care all year in the household, costs 2600, below the cap of 4000 and above the lump 480.
    const char* const children[] = {
        "  Jonas    22.08.1980     2    6912.00    3000.00    2600.00       0.00",
        "  Lena     14.03.1991     2    6912.00    3000.00       0.00    2600.00",
    };
    for (const char* row : children) EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;

    // ESt 1 A: kind of assessment 2 grants no household allowance. Insurance rows 4800 +
    // 2400 + 180 = 7380; the spouse's life insurance 2400. Donation rows 400 + 200; the 10 %
    // donations 600 with the spouse's 200 leave the taxpayer 400. Annuity 2400 at 27 % = 648.
    // Other burdens spent 3200 + 1500 = 4700, refunded 700. One disability record.
    const std::string est1a = After(run.out, "ESt 1 A\n");
    for (const auto& [label, amount] : {std::pair{"household allowance (flag)", "0"},
                                        {"insurance rows, paid", "7380.00"},
                                        {"health insurance paid", "4800.00"},
                                        {"life insurance paid, of it the spouse's", "2400.00"},
                                        {"donation rows", "600.00"},
                                        {"donations 10 %, taxpayer's share", "400.00"},
                                        {"tax advice", "450.00"},
                                        {"annuities and permanent burdens", "648.00"},
                                        {"other extraordinary burdens, spent", "4700.00"},
                                        {"other extraordinary burdens, refunded", "700.00"},
                                        {"disability records", "1"}})
        EXPECT_NE(est1a.find(Row(label, amount)), std::string::npos) << label << "\n" << run.out;

    // Anlage N holds what the host entered. Anlage N-Gre at 122 DM per 100 francs: wages
    // 61234.50 -> 74706.09, rounded down 74706; withholding tax 2851 -> 3478.22, rounded up
    // 3479; AHV/IV 3100.30 -> 3782.37, rounded up 3783. Travel 18 km x 210 days x 0.70 = 2646.
    const std::string n = After(run.out, "Anlage N (");
    EXPECT_NE(n.find(Row("wage-tax card 1, gross wages", "68400.00")), std::string::npos) << run.out;
    const std::string nGre = After(run.out, "Anlage N-Gre (Schweiz, rate 122.00)\n");
    for (const auto& [label, amount] : {std::pair{"gross wages in DM (rounded down)", "74706.00"},
                                        {"Swiss withholding tax in DM (rounded up)", "3479.00"},
                                        {"AHV/IV contributions in DM (rounded up)", "3783.00"},
                                        {"travel costs", "2646.00"}})
        EXPECT_NE(nGre.find(Row(label, amount)), std::string::npos) << label << "\n" << run.out;

    const std::string v = After(run.out, "Anlage V (");
    for (const auto& [label, amount] : kVBefore)
        EXPECT_NE(v.find(Row(label, amount)), std::string::npos) << label << "\n" << run.out;
    for (const char* year : kYears) EXPECT_NE(v.find(year), std::string::npos) << year << "\n" << run.out;

    // Anlage KSO: savings 2400 + bonds 3100 + shares 1400 = 6900; corporation tax 600;
    // capital-yields tax 930 + 350 = 1280. The spouse, born 20.11.1955, is 43 when her
    // annuity starts on 01.04.1999: taxable share 50 %.
    const std::string kso = After(run.out, "Anlage KSO\n");
    for (const auto& [label, amount] : {std::pair{"domestic capital income, taxpayer", "6900.00"},
                                        {"corporation-tax credits", "600.00"},
                                        {"capital-yields tax", "1280.00"},
                                        {"spouse's annuity, taxable share (per cent)", "50.00"}})
        EXPECT_NE(kso.find(Row(label, amount)), std::string::npos) << label << "\n" << run.out;

    const std::string after = After(run.out, "after the ground-floor rent was set to 10800.00:\n");
    ASSERT_FALSE(after.empty()) << run.out;
    for (const auto& [label, amount] : kVAfter)
        EXPECT_NE(after.find(Row(label, amount)), std::string::npos) << label << "\n" << run.out;

    // A second run opens the file: it reads the changed rent back before changing it again.
    HostRun again = RunHost(db);
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out.find("created "), std::string::npos) << again.out;
    const std::string first = After(again.out, "Anlage V (");
    EXPECT_NE(first.find(Row("surplus", "8170.00")), std::string::npos) << again.out;
}

TEST_F(WholeReturnHost, RefusesWhatIsNotItsDatabase) {
    const std::string text = (dir / "notes.txt").string();
    std::ofstream(text) << "not a database\n";
    ExpectRefusals(QUARVIK_WHOLE_RETURN_BIN,
                   {
                       {text, 1, "cannot reopen"},
                       {(dir / "missing" / "x.db").string(), 1, "cannot create"},
                       {"--bogus", 2, "usage:"},
                       {"--help", 0, "usage:"},
                   });
}

}  // namespace
