// A host with a whole return: a married couple with two children, ESt 1 A, Anlage N,
// Anlage N-Gre, Anlage V and Anlage KSO. It creates the file, runs every calculation in
// order, saves, reopens the file read-only and prints the results; then it opens the file
// read-write, raises a rent, computes Anlage V again, saves and checks what the file holds.
#include "examples/host_args.h"
#include "examples/whole_return.h"
#include "frame/quarvikdll.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace whole_return;

// The path used when the command line names no file.
const char* const kDefaultPath = "quarvik99-whole-return.db";
// Used by ChangeRent to set the rent, by Check for its heading and by Usage, where %.0f prints it
// as 10800.
const double kNewRent = 10800;  // ground floor, after the change

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: quarvik99-whole-return [--help] [DATABASE]\n"
                 "\n"
                 "Opens DATABASE (default: %s in the current folder). A file that does not\n"
                 "exist yet is created with the master data of 1999 and the return of a married\n"
                 "couple with two children (ESt 1 A, Anlagen N, N-Gre, V and KSO), and every\n"
                 "calculation of these forms is run and saved. The results are printed from the\n"
                 "file opened read-only; then the ground-floor rent of Anlage V is set to %.0f DM,\n"
                 "Anlage V is computed again and saved, and its sums are printed once more.\n",
                 kDefaultPath, kNewRent);
}

// For the host's own failures, with a free-text reason.
int Fail(const char* what, const std::string& path, const std::string& why) {
    std::fprintf(stderr, "quarvik99-whole-return: cannot %s %s: %s\n", what, path.c_str(), why.c_str());
    return 1;
}

// For failures of a database call: builds the reason from the result text and the database's last
// error, e.g. "text (last error)".
int Fail(const char* what, const std::string& path, PtBase& db, PtResult r) {
    return Fail(what, path, std::string(PtResultText(r)) + " (" + db.LastError() + ")");
}

// Formats as day, month and year, e.g. 05.02.1962.
std::string Date(const PtDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(d.day), unsigned(d.month), int(d.year));
    return text;
}

// An int argument selects the second overload and prints without decimals.
void Line(const char* label, double amount) { std::printf("  %-44s %12.2f\n", label, amount); }
void Line(const char* label, int value) { std::printf("  %-44s %12d\n", label, value); }

void PrintChildren(Return& r) {
    std::printf("children\n");
    std::printf("  %-8s %-10s %5s %10s %10s %10s %10s\n", "name", "born", "share", "allowance", "benefit",
                "training", "childcare");
    unsigned short counters[12] = {};  // carried from child to child
    for (EST99Kind* kind : r.Children()) {
        const double allowance =
            kind->GetKinderFreibetrag(r.stamm.get(), r.variant->m_BerechnungsArt, r.variant->m_VeranlagungsArt, 0);
        double firstTwo = 0;
        unsigned short marks[12] = {};
        const double benefit =
            kind->GetKindergeld(counters, firstTwo, marks, r.variant->m_BerechnungsArt, r.variant->m_VeranlagungsArt);
        // The share column prints m_AnsatzKinderFreibetrag as it was stored by the calculation.
        std::printf("  %-8s %-10s %5d %10.2f %10.2f %10.2f %10.2f\n", kind->m_Vorname.StrGet(),
                    Date(kind->m_Geburtstag).c_str(), kind->m_AnsatzKinderFreibetrag, allowance, benefit,
                    kind->m_ABFBAutomatisch, kind->m_KndBetAufwendungenBeruecksichtigt);
    }
}

void PrintEst1A(Return& r) {
    EST991A& form = *r.est1a;
    std::printf("ESt 1 A\n");
    // The cast selects the int overload of Line, so the flag prints without decimals.
    Line("household allowance (flag)", int(form.m_HaushaltsFB));
    // Pointer sub-objects may be null, so each section is printed only if its record exists.
    if (EST99BeschrAbzSA* b = form.m_pobjEST99BeschrAbzSA) {
        double rows = 0;
        // The rows are summed here only for printing; the split totals below were entered by hand
        // and are not derived from the rows.
        for (EST99Versicherung* row : Elements<EST99Versicherung>(b->m_objSetEST99Versicherung))
            rows += row->m_BetragGezahlt;
        Line("insurance rows, paid", rows);
        Line("health insurance paid", b->m_GetrKrankenVersicherungBezahlt.Gesamt());
        Line("life insurance paid, of it the spouse's", b->m_GetrLebensVersicherungBezahlt.Ehegatte());
    }
    if (EST99UnBeschrAbzSA* u = form.m_pobjEST99UnBeschrAbzSA) {
        double rows = 0;
        for (EST99Spenden* row : Elements<EST99Spenden>(u->m_objSetEST99Spenden)) rows += row->m_Betrag;
        Line("donation rows", rows);
        Line("donations 10 %, taxpayer's share", u->m_GetrSpenden10vH.Stpfl());
        Line("tax advice", u->m_GetrSteuerberatungsKosten.Gesamt());
        Line("annuities and permanent burdens", u->m_GetrSumRentenDauerndeLasten.Gesamt());
    }
    double spent = 0, refunded = 0;
    // Both getters fill the referenced amount.
    form.GetAGBAufwandImKj(spent);
    form.GetAGBErstattet(refunded);
    Line("other extraordinary burdens, spent", spent);
    Line("other extraordinary burdens, refunded", refunded);
    Line("disability records", form.GetKBPBCount());
}

void PrintN(Return& r) {
    EST99N& form = *r.nStpfl;
    std::printf("Anlage N (%s)\n", form.m_NameVorname.StrGet());
    if (EST99NLohnStKarte* card = form.m_pobjEST99NLohnStKarte1) {
        Line("wage-tax card 1, gross wages", card->m_SumBrutto);
        Line("wage-tax card 1, wage tax", card->m_SumLohnst);
    }
    // Both the expenses record and its commute record are pointer sub-objects, so each is checked
    // before use.
    if (form.m_pobjEST99NWerbungskosten)
        if (EST99NFahrtkosten* c = form.m_pobjEST99NWerbungskosten->m_pobjEST99NFahrkosten1)
            std::printf("  %-44s %5d km x %d days\n", "commute", c->m_Entfernung, c->m_AnzahlTage);
}

void PrintNGre(Return& r) {
    EST99NGre& form = *r.nGreEheg;
    std::printf("Anlage N-Gre (%s, rate %.2f)\n", form.m_GrenzgaengerNach.StrGet(), form.m_Umrechnungskurs);
    // The DM values were written by CalcDM in Return::Calculate.
    Line("gross wages in DM (rounded down)", form.m_BruttoAL.m_WertDM);
    Line("Swiss withholding tax in DM (rounded up)", form.m_AbzugssteuerSchweiz.m_WertDM);
    Line("AHV/IV contributions in DM (rounded up)", form.m_AHVIV.m_WertDM);
    // The travel costs are computed when printed, not read from a stored field.
    if (EST99NGreFahrtkosten* c = form.m_pobjEST99NFahrkosten1) Line("travel costs", c->CalcFahrtKosten());
}

void PrintV(Return& r) {
    EST99V& form = *r.v;
    std::printf("Anlage V (%s)\n", form.m_NameDesObjekts.StrGet());
    if (EST99VBebauteGrundstuecke* rent = form.m_pobjEST99VBebauteGrundstuecke)
        Line("receipts", rent->m_SummeEinnahmen);
    for (EST99VWerbungskosten* line : Elements<EST99VWerbungskosten>(form.m_objSetEST99VWerbungskosten)) {
        char label[64];
        std::snprintf(label, sizeof label, "line %d", line->m_ZeilenID);
        Line(label, line->m_Werbungskosten);
        // One row per asset and per year, showing the depreciation values that Calculate and
        // bBERESTV wrote.
        for (EST99Wirtschaftsgut* asset : Elements<EST99Wirtschaftsgut>(line->m_objSetEST99Wirtschaftsgut))
            for (EST99WertEntwicklung* year : Elements<EST99WertEntwicklung>(asset->m_objSetEST99WertEntwicklung))
                std::printf("    %d: rate %.2f %%, %2d months, depreciation %10.2f, residual %10.2f\n",
                            int(year->m_Jahr.year), year->m_AfASatz, int(year->m_AfAMonate), year->m_AfABetrag,
                            year->m_Restwert);
    }
    Line("expenses", form.m_SummeWerbungskosten);
    Line("surplus", form.m_SummeUeberschuss);
    Line("taxpayer's share", form.m_SummeZurechnung_Stpfl);
    Line("spouse's share", form.m_SummeZurechnung_Eheg);
}

void PrintKSO(Return& r) {
    EST99KSO& form = *r.kso;
    std::printf("Anlage KSO\n");
    if (EST99KSOAllgemein* general = form.m_pobjEST99KSOAllgemein) {
        if (EST99KSOKapitalvermoegen* capital = general->m_pobjEST99KSOKapitalvermoegen_Stpfl)
            Line("domestic capital income, taxpayer", capital->m_SummeInlKapErtraege);
        Line("corporation-tax credits", general->m_SummeKST);
        Line("capital-yields tax", general->m_SummeKapErtSt);
    }
    if (EST99KSORenten* pension = form.m_pobjEST99KSORenten_Ehegatte)
        Line("spouse's annuity, taxable share (per cent)", pension->m_ErtragsAnteil);
}

// A file opened with the whole return mapped on its roots; the maps go before the database.
struct OpenedReturn {
    // Members are destroyed in reverse order, so r's maps are released before db; swapping the two
    // members would destroy the database first.
    PtBase db;
    Return r;
};

// Opens the file, maps every root and loads all sets; returns 0 on success and the exit code 1
// otherwise. The verb in the message is "reopen" for read-only and "open" otherwise.
int Open(const std::string& path, PtOpenMode mode, OpenedReturn& opened) {
    if (PtResult res = opened.db.Open(path, mode); res != PtOk)
        return Fail(mode == PtOpenReadOnly ? "reopen" : "open", path, opened.db, res);
    std::string error;
    if (!opened.r.Map(opened.db, error)) return Fail("read", path, error);
    opened.r.LoadAll();
    return 0;
}

int Report(const std::string& path) {
    OpenedReturn opened;
    if (int rc = Open(path, PtOpenReadOnly, opened)) return rc;
    Return& r = opened.r;
    // The taxpayer's name comes from Anlage N and the spouse's from the variant.
    std::printf("Return of %s and %s, %s; read back from %s\n\n", r.nStpfl->m_NameVorname.StrGet(),
                r.variant->m_EhegVorname.StrGet(), r.variant->m_StpflOrt.StrGet(), path.c_str());
    PrintChildren(r);
    PrintEst1A(r);
    PrintN(r);
    PrintNGre(r);
    PrintV(r);
    PrintKSO(r);
    return 0;
}

// Opens the file read-write, sets the ground-floor rent, computes Anlage V again and saves.
int ChangeRent(const std::string& path) {
    OpenedReturn opened;
    if (int rc = Open(path, PtOpenReadWrite, opened)) return rc;
    EST99V& v = *opened.r.v;
    EST99VBebauteGrundstuecke* rent = v.m_pobjEST99VBebauteGrundstuecke;
    // Without a receipts record there is no rent to change, so the step fails with a message.
    if (!rent) return Fail("change", path, "Anlage V has no receipts");
    rent->m_Erdgeschoss = kNewRent;
    // The receipts are summed before bBERESTV, the same order Return::Calculate keeps.
    v.BERSummeEinnahmen();
    v.bBERESTV(0);
    // A nonzero Store result stops before Commit, so the file keeps its old values.
    if (v.Store(1, 0) != 0) return Fail("store", path, "Anlage V");
    if (PtResult res = opened.db.Commit(); res != PtOk) return Fail("save", path, opened.db, res);
    return 0;
}

// Only Anlage V, read back after the change.
int Check(const std::string& path) {
    OpenedReturn opened;
    if (int rc = Open(path, PtOpenReadOnly, opened)) return rc;
    std::printf("\nafter the ground-floor rent was set to %.2f:\n", kNewRent);
    PrintV(opened.r);
    return 0;
}

int Run(const std::string& path) {
    // Only a file that does not exist yet is created and filled; an existing one goes straight to
    // the report.
    if (!std::filesystem::exists(path)) {
        PtBase db;
        if (PtResult res = db.Create(path); res != PtOk) return Fail("create", path, db, res);
        {
            std::string error;
            Return r;
            if (!r.Create(db, error)) return Fail("fill", path, error);
            // The calculation runs before Store, so the stored records hold the results; the roots
            // are named only after everything is stored.
            r.Calculate();
            if (r.Store() != 0) return Fail("store", path, "a form");
            r.NameRoots(db);
        }
        if (PtResult res = db.Commit(); res != PtOk) return Fail("save", path, db, res);
        std::printf("created %s with the master data of 1999 and a whole return\n", path.c_str());
    }
    // Each step opens the file anew and stops the run at the first nonzero result.
    if (int rc = Report(path)) return rc;
    if (int rc = ChangeRent(path)) return rc;
    return Check(path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = kDefaultPath;
    if (int rc = ParseHostArgs(argc, argv, path, Usage); rc >= 0) return rc;
    // InitDBDLL must come before any database use; since Run returns instead of exiting,
    // DeInitDBDLL runs also after a failure.
    InitDBDLL();
    const int result = Run(path);
    DeInitDBDLL();
    return result;
}
