/*
 * Checks the yearly calculations of EST99Kind against 1999 master data: the pseudo birth date, the
 * child allowance and each parent's share of it, the income limit, child benefit by place among
 * the children, the split of lump sums and allowances between the inner and outer income records,
 * the training allowance and childcare costs. Most tests are tables of cases. Each case builds a
 * fresh child from db, fills it through a setup function and compares the results with worked
 * amounts. Income records come in two pairs, one for the child allowance and one for the training
 * allowance, and CalcEinnahmenDritter must run on a pair before its sums feed GetKinderFreibetrag
 * or GetKindergeld. Child benefit calls share a counters array across the children of one family,
 * in the order the children are processed.
 */
#include "estbase/src/e99kind.h"

#include "base/EST99Stamm.h"
#include "base/member_table.h"
#include "estbase/kind_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Fill = std::function<void(EST99Kind&)>;
using E = EST99EinnahmenDritter;

// Casts plain integers to the calculation and assessment enums, so cases can hold them as ints.
EST_BERECHNUNGS_ART Art(int v) { return static_cast<EST_BERECHNUNGS_ART>(v); }
EST_VERANLAGUNGS_ART Va(int v) { return static_cast<EST_VERANLAGUNGS_ART>(v); }
// Each helper creates the named income record on the child and dereferences the result without a
// null check, so it relies on the creation succeeding.
E& KfbInner(EST99Kind& k) { return *CreateEinnahmen(k, "m_pobjEST99EinnahmenDritterInnerhZeitraum"); }
E& KfbOuter(EST99Kind& k) { return *CreateEinnahmen(k, "m_pobjEST99EinnahmenDritterAusserhZeitraum"); }
E& AbfbInner(EST99Kind& k) { return *CreateEinnahmen(k, "m_pobjEST99EinnahmenABFBInnerhZeitraum"); }
E& AbfbOuter(EST99Kind& k) { return *CreateEinnahmen(k, "m_pobjEST99EinnahmenABFBAusserhZeitraum"); }

class KindCalcTest : public member_table::DatabaseTest {
protected:
    // Master data built from db. The 576 DM monthly amount gives the 6912 (12 × 576) that recurs
    // in the expected results.
    EST99Stamm stamm{&db};  // the 1999 defaults: 576 DM a month
};

// --- pseudo birth date

TEST(GetPseudo99, ABirthOnTheFirstCountsAsABirthInTheMonthBefore) {
    // Maps a birth date to the date the calculations use instead of it.
    struct Case {
        PtDate birth, pseudo;
    };
    // A birth on the first of a month moves into the month before, across the year end for
    // January. A later day, an empty date and a month outside 1 to 12 come back unchanged.
    const Case cases[] = {
        {D(1, 1, 1981), D(31, 12, 1980)},
        {D(1, 7, 1981), D(20, 6, 1981)},
        {D(1, 3, 1999), D(20, 2, 1999)},
        {D(15, 7, 1981), D(15, 7, 1981)},
        {PtDate(), PtDate()},
        // Months outside 1 to 12 are no months to step back from.
        {D(1, 0, 1999), D(1, 0, 1999)},
        {D(1, 13, 1999), D(1, 13, 1999)},
    };
    for (const Case& c : cases) {
        const PtDate p = GetPseudo99(c.birth);
        EXPECT_EQ(p, c.pseudo) << int(c.birth.day) << "." << int(c.birth.month) << "." << c.birth.year << " -> "
                               << int(p.day) << "." << int(p.month) << "." << p.year;
    }
}

// --- child allowance

TEST_F(KindCalcTest, ChildAllowanceScenarios) {
    // ansatz is the value GetKinderFreibetrag must leave in m_AnsatzKinderFreibetrag. art and va
    // select the calculation and assessment kinds and default to 0.
    struct Case {
        const char* name;
        Fill setup;
        double expected;
        int ansatz;
        int art = 0, va = 0;
    };
    auto training = [](EST99Kind& k) { k.m_bBerufsausbildung = 1; };
    auto born = [](PtDate birth) -> Fill { return [birth](EST99Kind& k) { k.m_Geburtstag = birth; }; };
    // A child in training with the given period and own income (sums of the inner record).
    auto trainee = [](PtDate birth, PtDate from, PtDate to, double income, double grants = 0) -> Fill {
        return [=](EST99Kind& k) {
            k.m_Geburtstag = birth;
            k.m_bBerufsausbildung = 1;
            k.m_Weiterbildung1Von = from;
            k.m_Weiterbildung1Bis = to;
            KfbInner(k).m_SummeEinkuenfte = income;
            k.m_pobjEST99EinnahmenDritterInnerhZeitraum->m_SummeOeffentlMittel = grants;
        };
    };
    const PtDate none;
    const PtDate from1998 = D(1, 9, 1998), to2001 = D(31, 7, 2001);
    // Amounts per month are 576 at home: a full year is 6912, half of it 3456, and a child born in
    // June counts seven months, 4032.
    const Case cases[] = {
        {"minor at home all year", born(D(10, 5, 1990)), 12 * 576.0, 2},
        {"other person's relationship halves the share",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindschWPersAdresse = "Vater, Bonn";
             k.m_KindschaftsVerhStpfl = 1;
         },
         3456, 1, 1},
        {"born in June counts from June", born(D(15, 6, 1999)), 4032, 2},
        {"born on New Year's day counts all year", born(D(1, 1, 1999)), 6912, 2},
        {"born after the year counts in no month", born(D(3, 2, 2000)), 0, 2},
        {"abroad with two thirds",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_AuslandVon = D(1, 1, 1999);
             k.m_AuslandBis = D(31, 12, 1999);
             k.m_AnsatzBeiAusland = 2;
         },
         12 * 384.0, 2},
        {"at home March to August only",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_InlandVon = D(1, 3, 1999);
             k.m_InlandBis = D(31, 8, 1999);
         },
         6 * 576.0, 2},
        {"adult income exactly at the limit", trainee(D(15, 5, 1979), none, none, 13000, 20), 0, 2},
        {"adult income just below the limit", trainee(D(15, 5, 1979), none, none, 13000, 19.99), 6912, 2},
        {"adult without a training reason", born(D(15, 5, 1979)), 0, 2},
        {"adult in training March to August", trainee(D(15, 5, 1979), D(1, 3, 1999), D(31, 8, 1999), 0), 6 * 576.0,
         2},
        // Turns 18 in June: the limit shrinks to the six adult months (6510), minor months
        // have no income test.
        {"turns 18, income above the shrunk limit", trainee(D(15, 6, 1981), from1998, to2001, 6600), 6 * 576.0, 2},
        {"turns 18, income below the shrunk limit", trainee(D(15, 6, 1981), from1998, to2001, 6500), 12 * 576.0, 2},
        {"turns 18, no training dates: full limit", trainee(D(15, 6, 1981), none, none, 6600), 12 * 576.0, 2},
        // Born on 1 July: already an adult in July; born on 2 July: still a minor in July
        // and the limit counts only from August (5425).
        {"born 01.07.1981", trainee(D(1, 7, 1981), from1998, to2001, 6000), 12 * 576.0, 2},
        {"born 02.07.1981", trainee(D(2, 7, 1981), from1998, to2001, 6000), 7 * 576.0, 2},
        {"disabled adult counts as a minor",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(1, 1, 1960);
             k.m_bBehindert = 1;
             KfbInner(k).m_SummeEinkuenfte = 50000;
         },
         6912, 2},
        {"turns 27 in February", [&](EST99Kind& k) { k.m_Geburtstag = D(2, 2, 1972); training(k); }, 2 * 576.0, 2},
        {"15 months of service extend the 27 limit to June",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(10, 3, 1971);
             training(k);
             k.m_bBerufsausbildung27Jahre = 1;
             k.m_ZiviAnzahlMonate = 15;
         },
         6 * 576.0, 2},
        {"service without the 27 flag",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(10, 3, 1971);
             training(k);
             k.m_ZiviAnzahlMonate = 15;
         },
         0, 2},
        {"transferred: no share",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindschaftsVerhStpfl = 1;
             k.m_KindFreibetragUebertragung = 1;
         },
         0, 0},
        {"the other half taken over wins over the transfer",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindschaftsVerhStpfl = 1;
             k.m_KindFreibetragUebertragung = 1;
             k.m_KindFreibetragAnderer = 1;
         },
         6912, 2},
        {"calculation 3 with assessment 2 and no relationship: full",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindFreibetragUebertragung = 1;
         },
         6912, 2, 3, 2},
        {"calculation 3 with assessment 1 looks at no relationship code",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindFreibetragUebertragung = 1;
         },
         0, 0, 3, 1},
        // Amounts are doubles: the thirds of a host count do not overflow.
        {"abroad with an absurd count of thirds",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_AuslandVon = D(1, 1, 1999);
             k.m_AuslandBis = D(31, 12, 1999);
             k.m_AnsatzBeiAusland = INT_MAX;
         },
         12 * 576.0 * INT_MAX / 3.0, 2},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        c.setup(kind);
        // The last argument 0 selects the month-by-month mode. The annual mode is covered by the
        // next test.
        EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(&stamm, Art(c.art), Va(c.va), 0), c.expected) << c.name;
        EXPECT_EQ(kind.m_AnsatzKinderFreibetrag, c.ansatz) << c.name;
    }
}

// Passes mode 1 and per-month flags. flagged receives the amount for the flagged months only,
// while the return value stays the full-year amount.
TEST_F(KindCalcTest, ChildAllowanceAnnualModeFlagsAndNullMasterData) {
    EST99Kind kind(&db);
    kind.m_Geburtstag = D(10, 5, 1990);
    double flagged = -1;

    // One pass over the year, multiplied after it; the flagged sum keeps the one amount.
    std::array<unsigned short, 12> flags{};
    // In mode 1 the year is computed once and multiplied, so a single flag yields one month's 576
    // while the result is 6912.
    flags[0] = 1;
    EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 1, flagged, flags.data()), 6912);
    EXPECT_DOUBLE_EQ(flagged, 576);

    // In mode 0 each month is tested against its own flag: six flags give 3456.
    std::array<unsigned short, 12> firstHalf{1, 1, 1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0, flagged, firstHalf.data()), 6912);
    EXPECT_DOUBLE_EQ(flagged, 6 * 576.0);

    // Missing flags count as all set.
    EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0, flagged, nullptr), 6912);
    EXPECT_DOUBLE_EQ(flagged, 6912);

    // Null master data returns 0 and sets flagged to 0. The preset 7 in m_AnsatzKinderFreibetrag
    // is left as it was, so nothing was computed.
    kind.m_AnsatzKinderFreibetrag = 7;
    EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(nullptr, Art(0), Va(0), 0, flagged, flags.data()), 0);
    EXPECT_DOUBLE_EQ(flagged, 0);
    EXPECT_EQ(kind.m_AnsatzKinderFreibetrag, 7);
}

// Percentage of the child allowance for the given month range, here a single month, with
// calculation kind 1 and assessment kind 1 unless a case overrides them.
TEST_F(KindCalcTest, ShareBetweenTheParents) {
    struct Case {
        const char* name;
        Fill setup;
        int month;
        double share;
        int art = 1, va = 1;
    };
    auto related = [](EST99Kind& k) { k.m_KindschaftsVerhStpfl = 1; };
    auto transferOnly = [](EST99Kind& k) { k.m_KindFreibetragUebertragung = 1; };
    // Another person's relationship from April to September 1999, on top of the taxpayer's
    // relationship code.
    auto period = [&](EST99Kind& k) {
        related(k);
        k.m_KindschWPersVon = D(1, 4, 1999);
        k.m_KindschWPersBis = D(30, 9, 1999);
    };
    // 50 inside the other person's period and 100 outside it. Ending dates in 1999, the ended
    // flag, the 75 per cent flag and the abroad flag without dates restore 100. A transfer gives 0
    // unless the other half is taken over.
    const Case cases[] = {
        {"no relationship code", [](EST99Kind& k) { k.m_KindschWPersAdresse = "Bonn"; }, 5, 100},
        {"other person named, no dates",
         [&](EST99Kind& k) {
             related(k);
             k.m_KindschWPersAdresse = "Bonn";
         },
         1, 50},
        {"before the other person's period", period, 3, 100},
        {"in the other person's period", period, 4, 50},
        {"after the other person's period", period, 10, 100},
        {"relationship ended in June 1999",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindschWPersErloschenAm = D(15, 6, 1999);
         },
         7, 100},
        {"an end in another year leaves the period",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindschWPersErloschenAm = D(15, 6, 1998);
         },
         7, 50},
        {"relationship marked as ended",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindschWPersErloschen = 1;
         },
         5, 100},
        {"maintenance below 75 per cent",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindFreibetragWeniger75vH = 1;
         },
         5, 100},
        {"other parent abroad, flag without dates",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindFreibetragAusland = 1;
         },
         5, 100},
        {"other parent abroad in May only",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindFreibetragAusland = 1;
             k.m_KindFreibetragAuslandVon = D(1, 5, 1999);
             k.m_KindFreibetragAuslandBis = D(31, 5, 1999);
         },
         6, 50},
        {"abroad dates count without the flag",
         [&](EST99Kind& k) {
             period(k);
             k.m_KindFreibetragAuslandVon = D(1, 5, 1999);
             k.m_KindFreibetragAuslandBis = D(31, 5, 1999);
         },
         5, 100},
        {"transferred",
         [&](EST99Kind& k) {
             related(k);
             k.m_KindFreibetragUebertragung = 1;
         },
         5, 0},
        {"transferred, other half taken over",
         [&](EST99Kind& k) {
             related(k);
             k.m_KindFreibetragUebertragung = 1;
             k.m_KindFreibetragAnderer = 1;
         },
         5, 100},
        {"calculation 3, assessment 2, no code", transferOnly, 5, 100, 3, 2},
        {"calculation 3, assessment 1, no code", transferOnly, 5, 0, 3, 1},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        c.setup(kind);
        EXPECT_EQ(kind.AufteilungNachKindschaftsverhaeltnissen(Art(c.art), Va(c.va), c.month, c.month), c.share)
            << c.name;
    }
}

// Worked limits: a full year is 13020, six adult training months give 6510 and five give 5425. A
// period in another year or a reversed one falls back to 13020.
TEST_F(KindCalcTest, IncomeLimitFollowsTheTrainingMonthsOfAnAdult) {
    struct Case {
        const char* name;
        PtDate birth, from, to;
        double limit;
    };
    const Case cases[] = {
        {"minor", D(10, 5, 1990), D(1, 3, 1999), D(31, 8, 1999), 13020},
        {"adult without training dates", D(15, 5, 1979), PtDate(), PtDate(), 13020},
        {"adult, March to August", D(15, 5, 1979), D(1, 3, 1999), D(31, 8, 1999), 6510},
        {"turns 18 in June, training beyond the year", D(15, 6, 1981), D(1, 9, 1998), D(31, 7, 2001), 6510},
        {"born on the first: counts from the pseudo month", D(1, 7, 1981), D(1, 9, 1998), D(31, 7, 2001), 6510},
        {"born on the second", D(2, 7, 1981), D(1, 9, 1998), D(31, 7, 2001), 5425},
        {"reversed period", D(15, 5, 1979), D(1, 9, 1999), D(31, 3, 1999), 13020},
        {"period in another year", D(15, 5, 1979), D(1, 1, 2000), D(31, 3, 2000), 13020},
        {"turns 18 after the period", D(15, 10, 1981), D(1, 1, 1999), D(31, 8, 1999), 0},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        kind.m_Geburtstag = c.birth;
        kind.m_Weiterbildung1Von = c.from;
        kind.m_Weiterbildung1Bis = c.to;
        EXPECT_DOUBLE_EQ(kind.GetGrenzeEinkuenfteFuerKFB(), c.limit) << c.name;
    }
}

// With three months of service each adult month writes two debug lines, 24 for the year. The
// amounts must not change with the debug level.
TEST_F(KindCalcTest, AdultMonthsWriteTheServiceLinesWithoutChangingTheResult) {
    EST99Kind kind(&db);
    kind.m_Geburtstag = D(15, 5, 1979);
    kind.m_bBerufsausbildung = 1;
    kind.m_ZiviAnzahlMonate = 3;
    unsigned short counters[12] = {};
    double firstTwo = 0;
    double quiet = 0, benefitQuiet = 0;
    {
        // The level 0 results serve as reference for the level 1 runs below, and level 0 must
        // write nothing.
        DebugCapture capture(0);
        quiet = kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0);
        benefitQuiet = kind.GetKindergeld(counters, firstTwo, nullptr, Art(0), Va(0));
        EXPECT_EQ(capture.Text(), "");
    }
    // The counters are reset so the second GetKindergeld call places the child first again, as in
    // the quiet run.
    std::fill(std::begin(counters), std::end(counters), 0);
    DebugCapture capture(1);
    EXPECT_EQ(kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0), quiet);
    const std::string allowance = capture.Text();
    EXPECT_EQ(kind.GetKindergeld(counters, firstTwo, nullptr, Art(0), Va(0)), benefitQuiet);
    // The benefit's lines are what the capture gained after the allowance's text.
    const std::string benefit = capture.Text().substr(allowance.size());
    EXPECT_EQ(quiet, 6912);
    // An adult in training without dates counts all year: 6912 allowance, and 3000 (12 × 250)
    // benefit as a first child.
    EXPECT_EQ(benefitQuiet, 3000);

    // January less three months of service: October of the year before.
    const std::string january =
        "estbase\\src\\e99kind, 620: ZiviVerl21: 01.10.1977\n"
        "estbase\\src\\e99kind, 621: ZiviVerl27: 01.10.1971\n";
    // The first two lines belong to January. The later line for 01.09.1972 shows that the dates
    // move one month for each later month.
    EXPECT_EQ(allowance.substr(0, january.size()), january);
    EXPECT_EQ(std::count(allowance.begin(), allowance.end(), '\n'), 24);
    EXPECT_NE(allowance.find("estbase\\src\\e99kind, 621: ZiviVerl27: 01.09.1972\n"), std::string::npos);
    const std::string benefitJanuary =
        "estbase\\src\\e99kind, 786: ZiviVerl21: 01.10.1977\n"
        "estbase\\src\\e99kind, 787: ZiviVerl27: 01.10.1971\n";
    EXPECT_EQ(benefit.substr(0, benefitJanuary.size()), benefitJanuary);
    EXPECT_EQ(std::count(benefit.begin(), benefit.end(), '\n'), 24);

    // A minor goes through no adult test and writes nothing.
    kind.m_Geburtstag = D(10, 5, 1990);
    const size_t before = capture.Text().size();
    kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0);
    EXPECT_EQ(capture.Text().size(), before);
}

// --- child benefit

struct BenefitResult {
    // total is the return value, firstTwo the amount for months where the child is among the first
    // two, and marks the per-month marks.
    double total, firstTwo;
    std::array<unsigned short, 12> marks;
};

TEST_F(KindCalcTest, ChildBenefitByPlaceAmongTheChildren) {
    auto minor = [](EST99Kind& k) { k.m_Geburtstag = D(10, 5, 1990); };
    auto adultJanToJun = [](EST99Kind& k) {
        k.m_Geburtstag = D(15, 5, 1979);
        k.m_bBerufsausbildung = 1;
        k.m_Weiterbildung1Von = D(1, 1, 1999);
        k.m_Weiterbildung1Bis = D(30, 6, 1999);
    };
    // Marks 1 for the months from to to inclusive, counted from 1, and 0 elsewhere.
    auto months = [](int from, int to) {
        std::array<unsigned short, 12> m{};
        for (int i = from; i <= to; ++i) m[i - 1] = 1;
        return m;
    };
    struct Case {
        const char* name;
        // Children are computed in this order against one counters array, so each child's place
        // depends on the children before it.
        std::vector<Fill> children;  // called in this order with shared counters
        std::vector<BenefitResult> expected;
    };
    const Case cases[] = {
        {"four minors",
         {minor, minor, minor, minor},
         {{3000, 3000, months(1, 12)}, {3000, 3000, months(1, 12)}, {3600, 0, {}}, {4200, 0, {}}}},
        {"an adult for half the year moves the others up",
         {adultJanToJun, minor, minor},
         {{1500, 1500, months(1, 6)}, {3000, 3000, months(1, 12)}, {3300, 1500, months(7, 12)}}},
        // Born in June: nothing before its birth, and the children after it keep their
        // places in the months before.
        {"born 15.06.1999 counts from June",
         {[](EST99Kind& k) { k.m_Geburtstag = D(15, 6, 1999); }, minor, minor},
         {{1750, 1750, months(6, 12)}, {3000, 3000, months(1, 12)}, {3350, 1250, months(1, 5)}}},
        {"relationship to another person halves the result, not the first-two sum",
         {[](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1990);
             k.m_KindschWPersAdresse = "Vater, Bonn";
         }},
         {{1500, 3000, months(1, 12)}}},
        {"adult income exactly at the limit does not count nor advance the counters",
         {[](EST99Kind& k) {
              k.m_Geburtstag = D(15, 5, 1979);
              k.m_bBerufsausbildung = 1;
              KfbInner(k).m_SummeEinkuenfte = 13020;
          },
          minor},
         {{0, 0, {}}, {3000, 3000, months(1, 12)}}},
        {"disabled adult without training", {[](EST99Kind& k) {
             k.m_Geburtstag = D(15, 5, 1980);
             k.m_bBehindert = 1;
         }},
         {{0, 0, {}}}},
    };
    for (const Case& c : cases) {
        unsigned short counters[12] = {};
        for (size_t i = 0; i < c.children.size(); ++i) {
            EST99Kind kind(&db);
            c.children[i](kind);
            // firstTwo starts at -1 and the marks at 9, so the expected values prove that the call
            // writes firstTwo and all twelve marks, including zeros.
            BenefitResult r{0, -1, {}};
            r.marks.fill(9);
            r.total = kind.GetKindergeld(counters, r.firstTwo, r.marks.data(), Art(0), Va(0));
            EXPECT_DOUBLE_EQ(r.total, c.expected[i].total) << c.name << ", child " << i + 1;
            EXPECT_DOUBLE_EQ(r.firstTwo, c.expected[i].firstTwo) << c.name << ", child " << i + 1;
            EXPECT_EQ(r.marks, c.expected[i].marks) << c.name << ", child " << i + 1;
        }
    }
}

TEST_F(KindCalcTest, ChildBenefitWithoutCallerArrays) {
    EST99Kind kind(&db);
    kind.m_Geburtstag = D(10, 5, 1990);
    double firstTwo = -1;
    // Missing counters start from zero each call; missing marks are not written.
    EXPECT_DOUBLE_EQ(kind.GetKindergeld(nullptr, firstTwo, nullptr, Art(0), Va(0)), 3000);
    EXPECT_DOUBLE_EQ(kind.GetKindergeld(nullptr, firstTwo, nullptr, Art(0), Va(0)), 3000);
    EXPECT_DOUBLE_EQ(firstTwo, 3000);
}

// --- own-income sums

struct Expect {
    // Selects the inner or outer record, the double member to read through a pointer-to-member,
    // and the expected value. A tolerance of 0 demands exact equality.
    bool inner;
    double E::*member;
    double value;
    double tolerance = 1e-9;
};

TEST_F(KindCalcTest, OwnIncomeSums) {
    struct Case {
        const char* name;
        int abfb;
        std::function<void(EST99Kind&, E& inner, E& outer)> setup;
        std::vector<Expect> expected;
        // For the cases that set it, CalcEinnahmenDritterWKoNichtSelbst is run alone first and
        // must return this value: 1 for the month-based split and the one-sided wage cases, 0 when
        // the lump is shared by the wages.
        int wkoResult = -1;  // result of the employee lump sum run alone, -1 not checked
    };
    auto wages = [](E& i, E& o) {
        i.m_BruttoAL = 6000;
        o.m_BruttoAL = 3000;
    };
    const Case cases[] = {
        {"pension allowance used up inside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_VersorgungsBezuege = 30000;
             o.m_VersorgungsBezuege = 5000;
         },
         {{true, &E::m_Versorgungsfreibetrag, 6000}, {false, &E::m_Versorgungsfreibetrag, 0}}},
        {"pension allowance left for outside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_VersorgungsBezuege = 5000;
             o.m_VersorgungsBezuege = 30000;
         },
         {{true, &E::m_Versorgungsfreibetrag, 2000}, {false, &E::m_Versorgungsfreibetrag, 4000}}},
        {"ten months of training in the year share the employee lump",
         0,
         [&](EST99Kind& k, E& i, E& o) {
             k.m_Weiterbildung1Von = D(1, 3, 1999);
             k.m_Weiterbildung1Bis = D(30, 6, 2000);
             wages(i, o);
         },
         {{true, &E::m_WKO2, 10 / 12.0 * 2000}, {false, &E::m_WKO2, 2000 - 10 / 12.0 * 2000}},
         1},
        {"training from 1998 counts from January",
         0,
         [&](EST99Kind& k, E& i, E& o) {
             k.m_Weiterbildung1Von = D(1, 9, 1998);
             k.m_Weiterbildung1Bis = D(31, 7, 1999);
             wages(i, o);
         },
         {{true, &E::m_WKO2, 7 / 12.0 * 2000}, {false, &E::m_WKO2, 5 / 12.0 * 2000}},
         1},
        {"training before the year: shared by the wages",
         0,
         [&](EST99Kind& k, E& i, E& o) {
             k.m_Weiterbildung1Von = D(1, 1, 1998);
             k.m_Weiterbildung1Bis = D(31, 12, 1998);
             wages(i, o);
         },
         {{true, &E::m_WKO2, 6000 * 2000 / 9000.0}, {false, &E::m_WKO2, 3000 * 2000 / 9000.0}},
         0},
        {"expense period over the year end: months 10 to 3 are no months",
         1,
         [&](EST99Kind& k, E& i, E& o) {
             k.m_AufwandBAVon = D(1, 10, 1998);
             k.m_AufwandBABis = D(31, 3, 1999);
             wages(i, o);
         },
         {{true, &E::m_WKO2, 6000 * 2000 / 9000.0}, {false, &E::m_WKO2, 3000 * 2000 / 9000.0}},
         0},
        {"wages inside only",
         0,
         [](EST99Kind&, E& i, E&) { i.m_BruttoAL = 1500; },
         {{true, &E::m_WKO2, 1500}, {false, &E::m_WKO2, 0}, {true, &E::m_Einkuenfte, 0}},
         1},
        {"wages outside only",
         0,
         [](EST99Kind&, E&, E& o) { o.m_BruttoAL = 1500; },
         {{true, &E::m_WKO2, 0}, {false, &E::m_WKO2, 1500}},
         1},
        {"entered work expenses above the lump",
         0,
         [&](EST99Kind&, E& i, E& o) {
             wages(i, o);
             i.m_Werbungskosten = 1500;
             o.m_Werbungskosten = 700;
         },
         {{true, &E::m_WKO2, 1500}, {false, &E::m_WKO2, 700}, {false, &E::m_Einkuenfte, 2300}}},
        {"annuity lump shared by the annuities",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_AndereEinkWKO = 50;
             o.m_AndereEinkWKO = 100;
             i.m_RentenUndSonstigeBezuege = 3000;
             o.m_RentenUndSonstigeBezuege = 1000;
         },
         {{true, &E::m_WKOEinkBez2, 150},
          {false, &E::m_WKOEinkBez2, 50},
          {true, &E::m_UnkostenPauschale, 270},
          {false, &E::m_UnkostenPauschale, 90},
          {true, &E::m_SummeEinkuenfte, 3000 - 150 - 270}}},
        {"annuity lump without entered expenses",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 3000;
             o.m_RentenUndSonstigeBezuege = 1000;
         },
         {{true, &E::m_WKOEinkBez2, 150}, {false, &E::m_WKOEinkBez2, 50}}},
        // The annuity lump is deducted only up to the receipts: below 200 each record keeps
        // its own receipts as its share, and a receipt never lowers the income.
        {"annuity below the lump",
         0,
         [](EST99Kind&, E& i, E&) { i.m_RentenUndSonstigeBezuege = 150; },
         {{true, &E::m_WKOEinkBez2, 150},
          {false, &E::m_WKOEinkBez2, 0},
          {true, &E::m_UnkostenPauschale, 0},
          {true, &E::m_SummeEinkuenfte, 0}}},
        {"receipts below the lump on both sides, entered expenses below 200",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_AndereEinkWKO = 50;
             i.m_RentenUndSonstigeBezuege = 120;
             o.m_RentenUndSonstigeBezuege = 30;
         },
         {{true, &E::m_WKOEinkBez2, 120},
          {false, &E::m_WKOEinkBez2, 30},
          {true, &E::m_SummeEinkuenfte, 0},
          {false, &E::m_SummeEinkuenfte, 0}}},
        {"entered expenses from 200 on stay above the receipts",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_AndereEinkWKO = 150;
             o.m_AndereEinkWKO = 50;
             i.m_RentenUndSonstigeBezuege = 100;
         },
         {{true, &E::m_WKOEinkBez2, 150}, {false, &E::m_WKOEinkBez2, 50}, {true, &E::m_SummeEinkuenfte, -50}}},
        {"no receipts, no lump",
         0,
         [](EST99Kind&, E& i, E&) { i.m_AndereEinkWKO = 50; },
         {{true, &E::m_WKOEinkBez2, 0}, {false, &E::m_WKOEinkBez2, 0}}},
        {"receipts below 0 in all, no lump",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 100;
             o.m_RentenUndSonstigeBezuege = -300;
         },
         {{true, &E::m_WKOEinkBez2, 0}, {false, &E::m_WKOEinkBez2, 0}}},
        // A record with receipts below 0 takes no share of the lump; the other one takes it
        // all, up to the receipts of both together and never beyond its own.
        {"receipts below 0 inside, the lump goes outside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = -300;
             o.m_RentenUndSonstigeBezuege = 400;
         },
         {{true, &E::m_WKOEinkBez2, 0},
          {false, &E::m_WKOEinkBez2, 100},
          {true, &E::m_SummeEinkuenfte, -300},
          {false, &E::m_SummeEinkuenfte, 400 - 100 - 300}}},
        {"receipts below 0 outside, the lump goes inside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 400;
             o.m_RentenUndSonstigeBezuege = -300;
         },
         {{true, &E::m_WKOEinkBez2, 100},
          {false, &E::m_WKOEinkBez2, 0},
          {true, &E::m_SummeEinkuenfte, 0},
          {false, &E::m_SummeEinkuenfte, -300}}},
        {"small receipts below 0 inside, the whole lump outside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = -50;
             o.m_RentenUndSonstigeBezuege = 1000;
         },
         {{true, &E::m_WKOEinkBez2, 0},
          {false, &E::m_WKOEinkBez2, 200},
          {true, &E::m_SummeEinkuenfte, -50},
          {false, &E::m_SummeEinkuenfte, 1000 - 200 - 360}}},
        // Receipts that are not a number count nowhere: the other record's share stays within
        // its own receipts, and the record takes none.
        {"receipts not a number outside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 50;
             o.m_RentenUndSonstigeBezuege = std::numeric_limits<double>::quiet_NaN();
         },
         {{true, &E::m_WKOEinkBez2, 50}, {false, &E::m_WKOEinkBez2, 0}, {true, &E::m_SummeEinkuenfte, 0}}},
        {"receipts not a number inside",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = std::numeric_limits<double>::quiet_NaN();
             o.m_RentenUndSonstigeBezuege = 50;
         },
         {{true, &E::m_WKOEinkBez2, 0}, {false, &E::m_WKOEinkBez2, 50}, {false, &E::m_SummeEinkuenfte, 0}}},
        // Below 200 together each record takes its own receipts and none a last digit more,
        // which the proportion alone gives the inner record here, the outer one there.
        {"receipts 64.32 and 63.91, none beyond its own",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 64.32;
             o.m_RentenUndSonstigeBezuege = 63.91;
         },
         {{true, &E::m_WKOEinkBez2, 64.32, 0},
          {false, &E::m_WKOEinkBez2, 63.91, 0},
          {true, &E::m_SummeEinkuenfte, 0, 0},
          {false, &E::m_SummeEinkuenfte, 0, 0}}},
        {"receipts 2.11 and 131.83, none beyond its own",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_RentenUndSonstigeBezuege = 2.11;
             o.m_RentenUndSonstigeBezuege = 131.83;
         },
         {{true, &E::m_WKOEinkBez2, 2.11},
          {false, &E::m_WKOEinkBez2, 131.83, 0},
          {false, &E::m_SummeEinkuenfte, 0, 0}}},
        // Entered amounts that make the limit exactly are decided as the limit, though their
        // sum in doubles lands a last digit beside it (199.99999999999997, 2000.0000000000002).
        {"entered annuity expenses of 200 together replace the lump",
         0,
         [](EST99Kind&, E& i, E& o) {
             i.m_AndereEinkWKO = 256.02;
             o.m_AndereEinkWKO = -56.02;
             i.m_RentenUndSonstigeBezuege = 1000;
         },
         {{true, &E::m_WKOEinkBez2, 256.02}, {false, &E::m_WKOEinkBez2, -56.02}}},
        {"entered work expenses of 2000 together do not replace the lump",
         0,
         [&](EST99Kind& k, E& i, E& o) {
             k.m_Weiterbildung1Von = D(1, 3, 1999);
             k.m_Weiterbildung1Bis = D(30, 6, 2000);
             wages(i, o);
             i.m_Werbungskosten = 2048.01;
             o.m_Werbungskosten = -48.01;
         },
         {{true, &E::m_WKO2, 10 / 12.0 * 2000}, {false, &E::m_WKO2, 2000 - 10 / 12.0 * 2000}}},
        // Entered amounts that are not finite are decided as the plain comparison does.
        {"entered work expenses of infinity replace the lump",
         0,
         [&](EST99Kind&, E& i, E& o) {
             wages(i, o);
             i.m_Werbungskosten = std::numeric_limits<double>::infinity();
             o.m_Werbungskosten = 700;
         },
         {{false, &E::m_WKO2, 700}, {false, &E::m_Einkuenfte, 2300}}},
        {"entered annuity expenses of minus infinity do not make 200",
         0,
         [](EST99Kind&, E& i, E&) {
             i.m_AndereEinkWKO = -std::numeric_limits<double>::infinity();
             i.m_RentenUndSonstigeBezuege = 1000;
         },
         {{true, &E::m_WKOEinkBez2, 200}, {true, &E::m_SummeEinkuenfte, 1000 - 200 - 360}}},
        {"training grants inside only",
         1,
         [](EST99Kind&, E& i, E&) { i.m_Ausbildungshilfe = 500; },
         {{true, &E::m_UnkostenPauschale2, 360}, {true, &E::m_SummeOeffentlMittel, 140}}},
        {"nothing to share the cost lump",
         0,
         [](EST99Kind&, E& i, E&) { i.m_Kapitalertraege = 100; },
         {{true, &E::m_UnkostenPauschale, 0},
          {false, &E::m_UnkostenPauschale, 0},
          {true, &E::m_UnkostenPauschale2, 0},
          {false, &E::m_UnkostenPauschale2, 0},
          {true, &E::m_SummeEinkuenfte, 100}}},
        {"all kinds of income inside",
         0,
         [](EST99Kind&, E& i, E&) {
             i.m_BruttoAL = 10000;
             i.m_AndereEink = 500;
             i.m_RentenUndSonstigeBezuege = 1000;
             i.m_Kapitalertraege = 200;
         },
         {{true, &E::m_Einkuenfte, 8000}, {true, &E::m_SummeEinkuenfte, 8000 + 500 + 1000 + 200 - 200 - 360}}},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        // The pair is chosen by abfb and both records are created before setup, so every case has
        // both records of the pair.
        E& inner = c.abfb ? AbfbInner(kind) : KfbInner(kind);
        E& outer = c.abfb ? AbfbOuter(kind) : KfbOuter(kind);
        c.setup(kind, inner, outer);
        if (c.wkoResult >= 0) {
            EXPECT_EQ(kind.CalcEinnahmenDritterWKoNichtSelbst(static_cast<unsigned short>(c.abfb)), c.wkoResult)
                << c.name;
        }
        // Runs the full calculation for the chosen pair, with the same flag that picked the
        // records.
        kind.CalcEinnahmenDritter(c.abfb);
        for (const Expect& e : c.expected)
            EXPECT_NEAR((e.inner ? inner : outer).*e.member, e.value, e.tolerance) << c.name;
    }
}

// The sums as the child allowance and the child benefit read them: an adult in training all
// year, or from March to August (the allowance's limit 6510, the benefit's still 13020), whose
// wages less the employee lump and annuities less their lumps reach the limit gets neither.
// An income of exactly the limit is decided alike however it is split: the splits of 1000 DM
// of annuities below sum to a hair below the limit (1 / 999, 16 / 984; 5 / 995, 8 / 992) or
// above it (2 / 998; 2 / 998, 9 / 991) in doubles.
TEST_F(KindCalcTest, OwnIncomeSumsDecideTheIncomeTest) {
    struct Case {
        const char* name;
        // An empty date on both ends counts the whole year, as in "adult without training dates".
        PtDate from, to;  // the training period; none: the whole year
        double wages, annuity, outerAnnuity;
        double income, allowance, benefit;
    };
    const PtDate none;
    const PtDate march = D(1, 3, 1999), august = D(31, 8, 1999);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"wages just below the limit", none, none, 15000, 0, 0, 13000, 6912, 3000},
        {"wages at the limit", none, none, 15020, 0, 0, 13020, 0, 0},
        {"an annuity below the lump does not lower the income", none, none, 15020, 150, 0, 13020, 0, 0},
        // A negative share of the lump would cancel the negative receipts inside.
        {"receipts below 0 inside take no share of the lump", none, none, 15100, -300, 400, 12800, 6912, 3000},
        // With the other record's share of the lump the income would be 150 DM lower.
        {"receipts beside receipts that are not a number take at most their own",
         none, none, 15020, 50, nan, 13020, 0, 0},
        {"at the limit, annuities 1 / 999", none, none, 15019.56, 1, 999, 13020, 0, 0},
        {"at the limit, annuities 16 / 984", none, none, 15012.96, 16, 984, 13020, 0, 0},
        {"at the limit, annuities 2 / 998", none, none, 15019.12, 2, 998, 13020, 0, 0},
        {"a pfennig below the limit, annuities 1 / 999", none, none, 15019.55, 1, 999, 13019.99, 6912, 3000},
        {"a pfennig above the limit, annuities 1 / 999", none, none, 15019.57, 1, 999, 13020.01, 0, 0},
        {"March to August at the limit, wages alone", march, august, 8510, 0, 0, 6510, 0, 1500},
        {"March to August at the limit, annuities 5 / 995", march, august, 8507.80, 5, 995, 6510, 0, 1500},
        {"March to August at the limit, annuities 8 / 992", march, august, 8506.48, 8, 992, 6510, 0, 1500},
        {"March to August at the limit, annuities 9 / 991", march, august, 8506.04, 9, 991, 6510, 0, 1500},
        {"March to August a pfennig below the limit", march, august, 8507.79, 5, 995, 6509.99, 3456, 1500},
        {"March to August a pfennig above the limit", march, august, 8507.81, 5, 995, 6510.01, 0, 1500},
        {"an income of minus infinity lies below the limit", none, none, 15020, -inf, 0, -inf, 6912, 3000},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        kind.m_Geburtstag = D(15, 5, 1979);
        kind.m_bBerufsausbildung = 1;
        kind.m_Weiterbildung1Von = c.from;
        kind.m_Weiterbildung1Bis = c.to;
        E& inner = KfbInner(kind);
        E& outer = KfbOuter(kind);
        inner.m_BruttoAL = c.wages;
        inner.m_RentenUndSonstigeBezuege = c.annuity;
        outer.m_RentenUndSonstigeBezuege = c.outerAnnuity;
        kind.CalcEinnahmenDritter(0);
        const double income = inner.m_SummeEinkuenfte + inner.m_SummeOeffentlMittel;
        // For an infinite expectation EXPECT_NEAR cannot work, since inf − inf is NaN, so the
        // value is compared exactly.
        if (std::isinf(c.income))
            EXPECT_EQ(income, c.income) << c.name;  // the distance of two infinities is no number
        else
            EXPECT_NEAR(income, c.income, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(kind.GetKinderFreibetrag(&stamm, Art(0), Va(0), 0), c.allowance) << c.name;
        // Fresh counters place the child first, so 3000 is the full first-place benefit.
        unsigned short counters[12] = {};
        double firstTwo = 0;
        EXPECT_DOUBLE_EQ(kind.GetKindergeld(counters, firstTwo, nullptr, Art(0), Va(0)), c.benefit) << c.name;
    }
}

// With only one record of the allowance pair present, neither the lump split nor the sums run: the
// inner sum keeps the preset 77 and no lump is written.
TEST_F(KindCalcTest, OwnIncomeSumsNeedBothRecordsOfThePair) {
    EST99Kind kind(&db);
    E& inner = KfbInner(kind);
    inner.m_BruttoAL = 5000;
    inner.m_SummeEinkuenfte = 77;
    // The complete training allowance pair does not replace the missing record of the other pair.
    AbfbInner(kind);
    AbfbOuter(kind);
    EXPECT_EQ(kind.CalcEinnahmenDritterWKoNichtSelbst(0), 0);
    kind.CalcEinnahmenDritter(0);
    EXPECT_EQ(inner.m_SummeEinkuenfte, 77);
    EXPECT_EQ(inner.m_WKO2, 0);
    // The other pair does not stand in.
    EXPECT_EQ(kind.m_pobjEST99EinnahmenABFBInnerhZeitraum->m_WKO2, 0);
}

// --- training allowance

TEST_F(KindCalcTest, TrainingAllowanceScenarios) {
    struct Case {
        const char* name;
        Fill setup;
        // maximum is the highest amount, free the part of income left out, counted the income that
        // reduces it, before the amount ahead of the percentage and allowance the final rounded
        // m_ABFBAutomatisch.
        double maximum, free, counted, before, allowance;
    };
    auto awayAllYear = [](EST99Kind& k) {
        k.m_AufwandBAVon = D(1, 1, 1999);
        k.m_AufwandBABis = D(31, 12, 1999);
        k.m_AuswaertigVon = D(1, 1, 1999);
        k.m_AuswaertigBis = D(31, 12, 1999);
    };
    auto atHomeAllYear = [](EST99Kind& k) {
        k.m_AufwandBAVon = D(1, 1, 1999);
        k.m_AufwandBABis = D(31, 12, 1999);
    };
    // An adult away all year with a child allowance share and 5000 of other income in the training
    // allowance pair.
    auto student = [&](EST99Kind& k) {
        k.m_Geburtstag = D(15, 5, 1979);
        awayAllYear(k);
        k.m_AnsatzKinderFreibetrag = 2;
        AbfbInner(k).m_AndereEink = 5000;
        AbfbOuter(k);
    };
    auto abroadOneMonth = [](EST99Kind& k) {
        k.m_Geburtstag = D(15, 5, 1979);
        k.m_Staat = "Polen";
        k.m_AnsatzBeiAusland = 1;
        k.m_AufwandBAVon = k.m_AuswaertigVon = D(1, 4, 1999);
        k.m_AufwandBABis = k.m_AuswaertigBis = D(30, 4, 1999);
    };
    const Case cases[] = {
        {"student away with own income", student, 4200, 3600, 1400, 2800, 2800},
        {"the same at 50 per cent",
         [&](EST99Kind& k) {
             student(k);
             k.m_ABFBAnzusetzenMit = 50;
         },
         4200, 3600, 1400, 2800, 1400},
        {"no free part without a child allowance",
         [&](EST99Kind& k) {
             student(k);
             k.m_AnsatzKinderFreibetrag = 0;
         },
         4200, 0, 5000, 0, 0},
        {"minor at home",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1983);
             atHomeAllYear(k);
         },
         0, 0, 0, 0, 0},
        {"minor away",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(10, 5, 1983);
             awayAllYear(k);
         },
         1800, 0, 0, 1800, 1800},
        {"turns 18 in May, away", [&](EST99Kind& k) { k.m_Geburtstag = D(10, 5, 1981); awayAllYear(k); }, 3400, 0, 0,
         3400, 3400},
        {"turns 27 in March, at home", [&](EST99Kind& k) { k.m_Geburtstag = D(15, 3, 1972); atHomeAllYear(k); }, 600,
         0, 0, 600, 600},
        {"turns 27 in March, a year of service",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(15, 3, 1972);
             k.m_ZiviAnzahlMonate = 12;
             atHomeAllYear(k);
         },
         2400, 0, 0, 2400, 2400},
        {"turns 27 in March, disabled",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(15, 3, 1972);
             k.m_bBehindert = 1;
             atHomeAllYear(k);
         },
         2400, 0, 0, 2400, 2400},
        {"older than 27", [&](EST99Kind& k) { k.m_Geburtstag = D(15, 3, 1971); atHomeAllYear(k); }, 0, 0, 0, 0, 0},
        {"abroad, one third, one month away", abroadOneMonth, 1400 / 12.0, 0, 0, 1400 / 12.0, 117},
        {"no own-income records, 50 per cent",
         [&](EST99Kind& k) {
             abroadOneMonth(k);
             k.m_ABFBAnzusetzenMit = 50;
         },
         1400 / 12.0, 0, 0, 1400 / 12.0, 59},
        // The free part follows the months as they stand: one month for empty dates, a negative
        // count for 10 to 3.
        {"empty expense period",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(15, 5, 1979);
             k.m_AnsatzKinderFreibetrag = 2;
         },
         0, 300, 0, 0, 0},
        {"expense period October to March",
         [](EST99Kind& k) {
             k.m_Geburtstag = D(15, 5, 1979);
             k.m_AnsatzKinderFreibetrag = 2;
             k.m_AufwandBAVon = D(1, 10, 1998);
             k.m_AufwandBABis = D(31, 3, 1999);
         },
         0, -1800, 0, 0, 0},
        // A negative free part counts as income: 2700 from none, with the allowance still 0.
        {"expense period from October without an end, no income",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(15, 5, 1979);
             k.m_AnsatzKinderFreibetrag = 2;
             k.m_AufwandBAVon = D(1, 10, 1999);
             AbfbInner(k);
             AbfbOuter(k);
         },
         0, -2700, 2700, 0, 0},
        {"training grants reduce the allowance in full",
         [&](EST99Kind& k) {
             student(k);
             k.m_pobjEST99EinnahmenABFBInnerhZeitraum->m_AndereEink = 0;
             k.m_pobjEST99EinnahmenABFBInnerhZeitraum->m_Ausbildungshilfe = 500;
         },
         4200, 3600, 0, 4060, 4060},
        // 866.67 at 30 per cent is 260 and a few ulps: rounded up it stays 260.
        {"rounding up ignores floating-point noise",
         [&](EST99Kind& k) {
             k.m_Geburtstag = D(10, 9, 1981);
             k.m_Staat = "Polen";
             k.m_AnsatzBeiAusland = 1;
             k.m_ABFBAnzusetzenMit = 30;
             awayAllYear(k);
         },
         4 * 1400 / 12.0 + 8 * 600 / 12.0, 0, 0, 4 * 1400 / 12.0 + 8 * 600 / 12.0, 260},
        {"an absurd count of thirds does not overflow",
         [&](EST99Kind& k) {
             abroadOneMonth(k);
             k.m_AnsatzBeiAusland = INT_MAX;
         },
         INT_MAX * 1400.0 / 12, 0, 0, INT_MAX * 1400.0 / 12, std::ceil(INT_MAX * 1400.0 / 12)},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        c.setup(kind);
        // Reads only the child's own fields and any training allowance records, so cases without
        // them still get the highest amount.
        kind.CalculateABFB();
        EXPECT_DOUBLE_EQ(kind.m_HoechstbetragABFB, c.maximum) << c.name;
        EXPECT_DOUBLE_EQ(kind.m_AnrechnungsfreierBetragABFB, c.free) << c.name;
        EXPECT_DOUBLE_EQ(kind.m_AnzurechnendeEinkuenfteABFB, c.counted) << c.name;
        EXPECT_DOUBLE_EQ(kind.m_ABFBVorAnteil, c.before) << c.name;
        EXPECT_EQ(kind.m_ABFBAutomatisch, c.allowance) << c.name;
    }
}

// Dates come from hosts and files that keep months outside 1 to 12; such a month is no date
// for either period, and a period never holds more than the twelve months of the year.
TEST_F(KindCalcTest, TrainingAllowanceTakesMonthsOutsideTheYearAsNoDate) {
    struct Case {
        const char* name;
        int expenseFrom, expenseTo, awayFrom, awayTo;  // months of 1999
        double maximum, free;
    };
    const Case cases[] = {
        {"valid dates as before", 4, 9, 6, 12, 4 * 350 + 2 * 200, 1800},
        {"until month 13 (4550 before)", 1, 13, 1, 13, 0, 0},
        {"until month 255 (89250 before)", 1, 255, 1, 255, 0, 0},
        {"expenses from month 13", 13, 12, 1, 12, 0, 3900},  // as with no start date
        {"away until month 13 is never away", 1, 12, 1, 13, 2400, 3600},
        {"away from month 13 is away from the start", 1, 12, 13, 12, 4200, 3600},
    };
    for (const Case& c : cases) {
        EST99Kind entered(&db);
        entered.m_Geburtstag = D(15, 5, 1979);
        entered.m_AnsatzKinderFreibetrag = 2;
        entered.m_AufwandBAVon = D(1, c.expenseFrom, 1999);
        entered.m_AufwandBABis = D(28, c.expenseTo, 1999);
        entered.m_AuswaertigVon = D(1, c.awayFrom, 1999);
        entered.m_AuswaertigBis = D(28, c.awayTo, 1999);
        // The dates go through Store and a reload, so the month outside 1 to 12 comes from
        // storage, as checked at the assertion below.
        ASSERT_EQ(entered.Store(1, 0), 0);
        EST99Kind kind(entered.GetObject(), 1);
        ASSERT_EQ(kind.m_AufwandBABis.month, c.expenseTo) << c.name;  // the file keeps the month
        kind.CalculateABFB();
        EXPECT_DOUBLE_EQ(kind.m_HoechstbetragABFB, c.maximum) << c.name;
        EXPECT_DOUBLE_EQ(kind.m_AnrechnungsfreierBetragABFB, c.free) << c.name;
        // Without income records no income counts, so the rounded amount equals the highest
        // amount.
        EXPECT_EQ(kind.m_ABFBAutomatisch, c.maximum) << c.name;
    }
}

// --- childcare costs

TEST_F(KindCalcTest, ChildcareScenarios) {
    struct Case {
        const char* name;
        Fill setup;
        // Passed to CalculateKinderbetreuungskosten. The cases show a limit of 2000 for 5000 of
        // costs when it is 0 and full costs of 3000 when it is 1.
        unsigned short cap4000;
        double costs, lump, allowed;
    };
    // Sets a period of 1999 from the first of month f to the 28th of month t.
    auto months = [](PtDate& from, PtDate& to, int f, int t) {
        from = D(1, f, 1999);
        to = D(28, t, 1999);
    };
    auto young = [&](EST99Kind& k) {
        k.m_Geburtstag = D(10, 5, 1990);
        months(k.m_KndBetDienstleistungenVon, k.m_KndBetDienstleistungenBis, 1, 12);
        months(k.m_KndBetZumHaushaltVon, k.m_KndBetZumHaushaltBis, 1, 12);
    };
    auto shared = [&](EST99Kind& k) { months(k.m_KndBetGemeinsamerHaushVon, k.m_KndBetGemeinsamerHaushBis, 1, 12); };
    const Case cases[] = {
        {"in the household all year", young, 1, 3000, 480, 3000},
        {"costs below the lump", young, 1, 300, 480, 480},
        {"costs above the lower cap", young, 0, 5000, 480, 2000},
        {"shared household all year",
         [&](EST99Kind& k) {
             young(k);
             shared(k);
         },
         1, 5000, 240, 2000},
        {"in the household March to August",
         [&](EST99Kind& k) {
             young(k);
             months(k.m_KndBetZumHaushaltVon, k.m_KndBetZumHaushaltBis, 3, 8);
         },
         1, 5000, 240, 2000},
        {"shared household without a household period",
         [&](EST99Kind& k) {
             young(k);
             shared(k);
             k.m_KndBetZumHaushaltVon = k.m_KndBetZumHaushaltBis = PtDate();
         },
         1, 5000, 240, 2000},
        {"born 1982", [&](EST99Kind& k) { young(k); k.m_Geburtstag = D(10, 5, 1982); }, 1, 3000, 0, 0},
        {"born on 1 January 1983 counts as born 1982", [&](EST99Kind& k) { young(k); k.m_Geburtstag = D(1, 1, 1983); },
         1, 3000, 0, 0},
        {"born on 2 January 1983", [&](EST99Kind& k) { young(k); k.m_Geburtstag = D(2, 1, 1983); }, 1, 3000, 480,
         3000},
        {"no services",
         [&](EST99Kind& k) {
             young(k);
             k.m_KndBetDienstleistungenVon = k.m_KndBetDienstleistungenBis = PtDate();
         },
         1, 3000, 0, 0},
        {"services October to March",
         [&](EST99Kind& k) {
             young(k);
             months(k.m_KndBetDienstleistungenVon, k.m_KndBetDienstleistungenBis, 10, 3);
         },
         1, 3000, 0, 0},
    };
    for (const Case& c : cases) {
        EST99Kind kind(&db);
        c.setup(kind);
        // Costs are set after setup, so every case is computed with its own costs.
        kind.m_KndBetAufwendungen = c.costs;
        kind.CalculateKinderbetreuungskosten(c.cap4000);
        EXPECT_DOUBLE_EQ(kind.m_KndBetPauschBetragHoehe, c.lump) << c.name;
        EXPECT_DOUBLE_EQ(kind.m_KndBetAufwendungenBeruecksichtigt, c.allowed) << c.name;
    }
}

}  // namespace
