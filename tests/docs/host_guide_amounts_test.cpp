// The table of the 1999 amounts in docs/host-guide.md against what the calculations give, so
// that the guide cannot drift from the code.
#include "base/EST99Stamm.h"
#include "base/member_table.h"
#include "estbase/kind_test_helpers.h"
#include "forms/income/EST99Unterhalt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Figures = std::vector<double>;

// The rows of the table under "## The 1999 amounts": the amount's name (first column) and
// the figures of its DM column ("250 / 300 / 350").
std::map<std::string, Figures> DocumentedAmounts() {
    // If the guide cannot be opened, no line is read and the map stays empty; the test then
    // reports every computed amount as having no row.
    std::ifstream guide(QUARVIK_HOST_GUIDE);
    std::map<std::string, Figures> rows;
    bool inSection = false;
    for (std::string line; std::getline(guide, line);) {
        // Every level-two heading resets the flag, so only rows between the named heading and the
        // next heading are read.
        if (line.rfind("## ", 0) == 0) inSection = line == "## The 1999 amounts";
        // Only lines starting with a pipe and a space count, so prose and the dashed separator row
        // are skipped.
        if (!inSection || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        // The leading pipe is dropped and the rest is split on pipes; no empty cell follows the
        // trailing pipe.
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell.substr(1, cell.size() > 1 ? cell.size() - 2 : 0));
        // Skips the header row, whose first cell is "amount", and any row without a figures
        // column.
        if (cells.size() < 2 || cells[0] == "amount") continue;
        Figures figures;
        // The figures are read as space-separated words with the slashes left out, so "250 / 300 /
        // 350" gives three figures.
        std::istringstream dm(cells[1]);
        for (std::string word; dm >> word;)
            if (word != "/") figures.push_back(std::stod(word));
        // If a name repeats, the row read last wins.
        rows[cells[0]] = figures;
    }
    return rows;
}

class HostGuideAmountsTest : public member_table::DatabaseTest {
protected:
    // The master data handed to the child-allowance calculation.
    EST99Stamm stamm{&db};

    // A child born on the date, living at home.
    EST99Kind& Child(PtDate born) {
        // The fixture owns every child, so the references returned here stay valid for the whole
        // test even as the vector grows.
        m_Children.push_back(std::make_unique<EST99Kind>(&db));
        m_Children.back()->m_Geburtstag = born;
        return *m_Children.back();
    }
    // A child whose whole year is the period of training expenses.
    EST99Kind& InTraining(PtDate born, bool away) {
        EST99Kind& k = Child(born);
        k.m_AufwandBAVon = D(1, 1, 1999);
        k.m_AufwandBABis = D(31, 12, 1999);
        if (away) {
            k.m_AuswaertigVon = D(1, 1, 1999);
            k.m_AuswaertigBis = D(31, 12, 1999);
        }
        k.m_AnsatzKinderFreibetrag = 2;
        k.CalcHoechstbetragABFB();
        return k;
    }
    // A child cared for all year, in the household, with a shared household or without.
    EST99Kind& CaredFor(bool shared, double costs, unsigned short capSelector) {
        EST99Kind& k = Child(D(10, 5, 1990));
        k.m_KndBetDienstleistungenVon = k.m_KndBetZumHaushaltVon = D(1, 1, 1999);
        k.m_KndBetDienstleistungenBis = k.m_KndBetZumHaushaltBis = D(31, 12, 1999);
        if (shared) {
            k.m_KndBetGemeinsamerHaushVon = D(1, 1, 1999);
            k.m_KndBetGemeinsamerHaushBis = D(31, 12, 1999);
        }
        k.m_KndBetAufwendungen = costs;
        // The cap selector is passed straight through; the tests use 1 and 0 to reach the two
        // caps.
        k.CalculateKinderbetreuungskosten(capSelector);
        return k;
    }
    // The inner own-income record of the child allowance after the sums ran over it alone.
    EST99EinnahmenDritter& OwnIncome(const std::function<void(EST99EinnahmenDritter&)>& fill) {
        EST99Kind& k = Child(D(10, 5, 1979));
        // Both income records are created, but only the inner one is filled, so the outer one
        // enters the sums empty.
        EST99EinnahmenDritter& inner = *CreateEinnahmen(k, "m_pobjEST99EinnahmenDritterInnerhZeitraum");
        CreateEinnahmen(k, "m_pobjEST99EinnahmenDritterAusserhZeitraum");
        fill(inner);
        k.CalcEinnahmenDritter(0);
        return inner;
    }

private:
    std::vector<std::unique_ptr<EST99Kind>> m_Children;
};

TEST_F(HostGuideAmountsTest, EveryFigureOfTheTableIsWhatTheCalculationsUse) {
    using E = EST99EinnahmenDritter;
    const auto art = static_cast<EST_BERECHNUNGS_ART>(1);
    const auto va = static_cast<EST_VERANLAGUNGS_ART>(1);
    // Maps each row name of the guide to a computation whose figures must equal that row's DM
    // column in order, compared exactly as doubles.
    const std::map<std::string, std::function<Figures()>> computed = {
        {"child allowance per month",
         [&] { return Figures{Child(D(10, 5, 1990)).GetKinderFreibetrag(&stamm, art, va, 0) / 12}; }},
        {"income limit of an adult child per year",
         [&] { return Figures{Child(D(10, 5, 1979)).GetGrenzeEinkuenfteFuerKFB()}; }},
        {"child benefit per month",
         [&] {
             // One counters array and one running value are passed to all four calls in turn.
             unsigned short counters[12] = {};
             double firstTwo = 0;
             Figures perMonth;
             for (int place = 1; place <= 4; ++place) {
                 const double year = Child(D(10, 5, 1990)).GetKindergeld(counters, firstTwo, nullptr, art, va);
                 // The second child's figure is left out, so four children give three figures for
                 // the row.
                 if (place != 2) perMonth.push_back(year / 12);
             }
             return perMonth;
         }},
        {"training-allowance maximum per year",
         [&] {
             // In order: the younger child living away, the adult child living away, and the adult
             // child at home.
             return Figures{InTraining(D(10, 5, 1990), true).m_HoechstbetragABFB,
                            InTraining(D(10, 5, 1979), true).m_HoechstbetragABFB,
                            InTraining(D(10, 5, 1979), false).m_HoechstbetragABFB};
         }},
        {"own income free of the training allowance per year",
         [&] { return Figures{InTraining(D(10, 5, 1979), true).m_AnrechnungsfreierBetragABFB}; }},
        {"childcare lump sum per year",
         [&] {
             // The lump sum without and then with a shared household.
             return Figures{CaredFor(false, 0, 1).m_KndBetPauschBetragHoehe,
                            CaredFor(true, 0, 1).m_KndBetPauschBetragHoehe};
         }},
        {"childcare cap per year",
         [&] {
             // Costs far above any cap make the result equal to the cap, once for selector 1 and
             // once for selector 0.
             return Figures{CaredFor(false, 1e6, 1).m_KndBetAufwendungenBeruecksichtigt,
                            CaredFor(false, 1e6, 0).m_KndBetAufwendungenBeruecksichtigt};
         }},
        {"employee lump sum in the child's own income",
         [&] { return Figures{OwnIncome([](E& i) { i.m_BruttoAL = 1e6; }).m_WKO2}; }},
        {"pension allowance in the child's own income, at most",
         [&] { return Figures{OwnIncome([](E& i) { i.m_VersorgungsBezuege = 1e6; }).m_Versorgungsfreibetrag}; }},
        {"work-expense lump on the child's annuities",
         [&] { return Figures{OwnIncome([](E& i) { i.m_RentenUndSonstigeBezuege = 1e6; }).m_WKOEinkBez2}; }},
        {"cost lump on the child's receipts and training grants",
         [&] { return Figures{OwnIncome([](E& i) { i.m_Ausbildungshilfe = 1e6; }).m_UnkostenPauschale2}; }},
        {"maintenance cap of Anlage U",
         [&] {
             // An outsize cash payment, so the deductible result is the cap itself.
             EST99Unterhalt payment(&db);
             payment.m_Barleistung = 1e6;
             return Figures{payment.berechneAbzugsfaehigeULeistung()};
         }},
    };

    const auto documented = DocumentedAmounts();
    // The check runs both ways: every guide row needs a computation, and every computation needs a
    // guide row.
    for (const auto& [amount, figures] : documented)
        EXPECT_TRUE(computed.count(amount)) << "a row of the guide no test computes: " << amount;
    for (const auto& [amount, compute] : computed) {
        const auto row = documented.find(amount);
        // A missing row fails and moves on to the next amount, so the end iterator is never
        // dereferenced.
        if (row == documented.end()) {
            ADD_FAILURE() << "no row in the guide: " << amount;
            continue;
        }
        // Each computation runs only here, so any children it creates are added to the fixture at
        // this point.
        EXPECT_EQ(row->second, compute()) << amount;
    }
}

}  // namespace
